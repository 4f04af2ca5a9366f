#pragma once
// What became of the interstitial ad slots of one kind (those a level-complete page makes, or those
// of a level-fail page). Every slot ends one way: skipped by the start threshold (showAdFromIndex),
// dropped inside the pause between interstitials (AdtoAdDelay), or passed both gates and asked the
// waterfall its ads-order entry names, which then showed an ad of one source or none.
#include "ads/simulation/AdSource.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

struct SlotReport {
  std::array<int, kAdSources.size()> served{};
  int skipped = 0;
  int dropped = 0;
  // The slots that passed both gates by the waterfall they asked, named by the source it asks first
  // (the ads-order entry at the cursor: 0 NetworkA, 1 NetworkB, 2 NetworkC, 3 in-house; none for
  // any other entry or none at all).
  std::array<int, kAdSources.size()> waterfalls{};

  int& Served(AdSource source) { return served[static_cast<std::size_t>(source)]; }
  int Served(AdSource source) const { return served[static_cast<std::size_t>(source)]; }
  int& Asked(AdSource first) { return waterfalls[static_cast<std::size_t>(first)]; }
  int Asked(AdSource first) const { return waterfalls[static_cast<std::size_t>(first)]; }
  // Slots that passed both gates.
  int Asked() const;
  int Total() const { return Asked() + skipped + dropped; }
  // The source an ads-order entry's waterfall asks first (-1: the list has no entry there).
  static AdSource FirstAskedBy(int entry);

  SlotReport& operator+=(const SlotReport& other);
  // {"total", "served": {source: n}, "skipped", "dropped", "shares": {...}, "waterfalls": {source: n}}
  nlohmann::json Json() const;
};
