#pragma once
// NetworkA's rewarded-video object of the simulated network. A video watched to the end rewards
// kReward.
#include "platform/ads/NetworkARewardedVideo.h"
#include "platform/ads/SimulatedAd.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>

class SimulatedNetworkA;

class SimulatedNetworkARewardedVideo final : public NetworkARewardedVideo {
public:
  inline static const NetworkAReward kReward{"Reward", 1.0};

  SimulatedNetworkARewardedVideo(NetworkSimulation& network, const SimulatedNetworkA& owner);

  void LoadAd(const NetworkAAdRequest& request, const std::string& adUnitId) override;
  bool IsLoaded() const override { return ad_.IsLoaded(); }
  void Show() override;

  // {"adUnitId" (of the last load), "state"}
  nlohmann::json State() const;

private:
  const SimulatedNetworkA& owner_;
  mutable std::mutex mutex_;
  std::string adUnitId_;
  SimulatedAd ad_;
};
