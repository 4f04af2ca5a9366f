#pragma once
// The outcome of a waterfall simulation: how the sessions played, what became of the interstitial
// slots of each kind, and of the rewarded requests. As text for people, as JSON for programs.
#include "ads/simulation/RewardedReport.h"
#include "ads/simulation/SessionAdsReport.h"
#include "ads/simulation/SlotReport.h"

#include <nlohmann/json.hpp>

#include <string>

struct SimulationReport {
  int sessions = 0;
  int races = 0;
  int won = 0;
  int lost = 0;
  // Races that a crash ended: not resumed, the player gave up (the level-fail page, with its slot)
  // or let the pre-fail countdown run out (no page).
  int endedByCrash = 0;
  int gaveUp = 0;
  int crashes = 0;
  // Interstitial slots of the level-complete page and of the level-fail page.
  SlotReport levelComplete;
  SlotReport levelFail;
  RewardedReport rewarded;
  SessionAdsReport sessionAds;

  // {"sessions", "races": {...}, "slots": {"levelComplete", "levelFail", "all"}, "sessionAds", "rewarded"}
  nlohmann::json Json() const;
  std::string Text() const;
};
