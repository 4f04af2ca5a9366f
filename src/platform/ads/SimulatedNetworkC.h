#pragma once
// The simulated NetworkC. Init with a good application key opens the ad units named; the rewarded
// video then loads by itself, again after each show, and retries when it did not fill. Interstitials
// load when asked. Every event comes on the ad callback thread.
#include "platform/ads/NetworkC.h"
#include "platform/ads/NetworkSimulation.h"
#include "platform/ads/SimulatedAd.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <vector>

class SimulatedNetworkC final : public NetworkC {
public:
  // The one rewarded placement of the game's NetworkC account.
  inline static const NetworkCPlacement kRewardedPlacement{"DefaultRewardedVideo", "Reward", 1};
  // The advertiser id of the simulated device.
  static constexpr const char* kAdvertiserId = "3f2d6c1a-8b4e-4f7a-9c0d-5e6f7a8b9c0d";

  SimulatedNetworkC(AdTimeline& timeline, AdCallbackThread& callbacks, AdScreen& screen);

  void Init(const std::string& appKey, const std::vector<NetworkCAdUnit>& adUnits) override;
  void SetClientSideCallbacks(bool on) override;
  std::string GetAdvertiserId() const override { return kAdvertiserId; }
  void ValidateIntegration() const override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitial_.IsLoaded(); }
  void ShowInterstitial() override;

  bool IsRewardedVideoAvailable() const override { return rewardedVideo_.IsLoaded(); }
  void ShowRewardedVideo() override;

  void OnApplicationPause(bool paused) override;

  NetworkSimulation& Simulation() { return simulation_; }
  const NetworkSimulation& Simulation() const { return simulation_; }
  // {"settings", "appKey", "adUnits", "clientSideCallbacks", "paused", "interstitial", "rewardedVideo"}
  nlohmann::json State() const;

private:
  bool HasAdUnit(NetworkCAdUnit unit) const;
  void RewardedVideoEnded(ViewerAction action);

  NetworkSimulation simulation_;
  mutable std::mutex mutex_;
  std::string appKey_;
  std::vector<NetworkCAdUnit> adUnits_;
  bool clientSideCallbacks_ = false;
  bool paused_ = false;
  SimulatedAd interstitial_;
  SimulatedAd rewardedVideo_;
};
