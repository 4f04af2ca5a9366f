#pragma once
// What became of the interstitial ad slots of one kind (those a level-complete page makes, or those
// of a level-fail page). Every slot ends one way: skipped by the start threshold (showAdFromIndex),
// dropped inside the pause between interstitials (AdtoAdDelay), passed both gates at an ads-order
// position that names no source (so none was asked), or passed both gates and asked the waterfall its
// ads-order entry names, which then showed an ad of one source or none.
#include "ads/simulation/AdSource.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

struct SlotReport {
  using Counts = std::array<int, kAdSources.size()>;

  // The slots that asked a waterfall, by the source it asks first (the ads-order entry at the cursor:
  // 0 NetworkA, 1 NetworkB, 2 NetworkC, 3 in-house) and by the source that served them (none:
  // nothing was ready).
  std::array<Counts, kAdSources.size()> servedByWaterfall{};
  int skipped = 0;
  int dropped = 0;
  int noSource = 0;

  int& Served(AdSource first, AdSource source) {
    return servedByWaterfall[static_cast<std::size_t>(first)][static_cast<std::size_t>(source)];
  }
  int Served(AdSource first, AdSource source) const {
    return servedByWaterfall[static_cast<std::size_t>(first)][static_cast<std::size_t>(source)];
  }
  // Served by `source`, whichever waterfall asked.
  int Served(AdSource source) const;
  // Asked a waterfall that asks `first` first.
  int Asked(AdSource first) const;
  // Passed both gates: asked a waterfall, or found no source at the cursor.
  int Asked() const;
  int Total() const { return Asked() + skipped + dropped; }
  // The source an ads-order entry's waterfall asks first; none for an entry that names no source (-1:
  // the list has no entry there).
  static AdSource FirstAskedBy(int entry);

  SlotReport& operator+=(const SlotReport& other);
  // {"total", "served": {source: n}, "skipped", "dropped", "noSource", "shares": {...},
  //  "waterfalls": {first: {"asked", "served": {source: n}}}}
  nlohmann::json Json() const;
};
