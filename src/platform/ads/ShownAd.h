#pragma once
// One ad put on screen: which network, what kind, NetworkB's placement, and when (seconds of the ad
// networks' clock, the game's unscaled time); and, for its page, how the simulated viewer will treat
// it: what they do, how long the ad runs before they do it, and from when the network lets them close
// or skip it.
#include "platform/ads/ViewerAction.h"

#include <nlohmann/json.hpp>

#include <string>

enum class AdKind { interstitial, rewardedVideo };

const char* AdKindName(AdKind kind);

struct ShownAd {
  std::string network;
  AdKind kind = AdKind::interstitial;
  std::string placement;  // empty for the networks without placements
  double time = 0;
  ViewerAction viewer = ViewerAction::watch;
  double length = 0;
  double closableAfter = 0;
};

// {"network", "kind", "time"}, and "placement" when there is one.
nlohmann::json ShownAdJson(const ShownAd& ad);
