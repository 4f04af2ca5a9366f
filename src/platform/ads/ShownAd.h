#pragma once
// One ad put on screen: which network, what kind, NetworkB's placement, and when (seconds of the ad
// networks' clock, the game's unscaled time).
#include <nlohmann/json.hpp>

#include <string>

enum class AdKind { interstitial, rewardedVideo };

const char* AdKindName(AdKind kind);

struct ShownAd {
  std::string network;
  AdKind kind = AdKind::interstitial;
  std::string placement;  // empty for the networks without placements
  double time = 0;
};

// {"network", "kind", "time"}, and "placement" when there is one.
nlohmann::json ShownAdJson(const ShownAd& ad);
