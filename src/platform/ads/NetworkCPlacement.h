#pragma once
// A NetworkC rewarded-video placement as its events report it: its name and the reward it gives.
#include <string>

struct NetworkCPlacement {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};
