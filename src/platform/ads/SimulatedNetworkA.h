#pragma once
// The simulated NetworkA: loads and shows as its settings say, every event on the ad callback thread.
// Loads fail before Initialize and for an ad-unit id of the wrong form.
#include "platform/ads/NetworkA.h"
#include "platform/ads/NetworkSimulation.h"
#include "platform/ads/SimulatedNetworkAInterstitial.h"
#include "platform/ads/SimulatedNetworkARewardedVideo.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class SimulatedNetworkA final : public NetworkA {
public:
  SimulatedNetworkA(AdTimeline& timeline, AdCallbackThread& callbacks, AdScreen& screen);

  void Initialize(std::function<void()> onInitialized) override;
  std::shared_ptr<NetworkAInterstitial> CreateInterstitial(const std::string& adUnitId) override;
  NetworkARewardedVideo& RewardedVideo() override { return rewardedVideo_; }

  // Why a load for this ad unit is refused, if it is.
  std::optional<AdError> Refusal(const std::string& adUnitId) const;

  NetworkSimulation& Simulation() { return simulation_; }
  const NetworkSimulation& Simulation() const { return simulation_; }
  // {"settings", "initialized", "interstitials" (every object made, oldest first), "rewardedVideo"}
  nlohmann::json State() const;

private:
  NetworkSimulation simulation_;
  std::atomic<bool> initialized_{false};
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<SimulatedNetworkAInterstitial>> interstitials_;
  SimulatedNetworkARewardedVideo rewardedVideo_;
};
