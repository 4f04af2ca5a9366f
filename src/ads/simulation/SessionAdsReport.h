#pragma once
// How the interstitials of the simulation fell for the player: how many a session showed, how long
// apart (unscaled time, from one ad coming on screen to the next), and why a network showed none for
// the rest of a session: an interstitial that failed to load keeps its request counted as pending, so
// NetworkA and NetworkC are never asked to load again in that session; and a session whose races
// never started at a NetworkA entry of the ads order never requested a NetworkA interstitial.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

struct SessionAdsReport {
  // A network that stayed blocked: in how many sessions, and at which slot of the session (counting
  // every interstitial slot from 1) it was first found so.
  struct Blocked {
    int sessions = 0;
    std::vector<int> firstSlots;
  };

  std::vector<int> adsPerSession;
  std::vector<double> secondsBetweenAds;
  Blocked networkABlocked;
  Blocked networkCBlocked;
  int networkANeverRequested = 0;

  // {"adsPerSession": {"mean", "min", "max"}, "secondsBetweenAds": {"count", "mean", "min", "max"},
  //  "blocked": {"NetworkA": {"sessions", "firstSlot": {"mean", "min", "max"}}, "NetworkC": ...},
  //  "networkANeverRequested"}
  nlohmann::json Json() const;
  std::string Text(int sessions) const;
};
