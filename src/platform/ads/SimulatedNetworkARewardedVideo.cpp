/*
 * Translates the reports of one SimulatedAd, made without reloading, into the rewarded-video
 * events of NetworkA. The ad-unit id arrives with each load, so it is stored under its own mutex
 * for State to report.
 */
#include "platform/ads/SimulatedNetworkARewardedVideo.h"

#include "platform/ads/SimulatedNetworkA.h"

#include <spdlog/spdlog.h>

SimulatedNetworkARewardedVideo::SimulatedNetworkARewardedVideo(NetworkSimulation& network,
                                                               const SimulatedNetworkA& owner)
    : owner_(owner),
      ad_(network, AdKind::rewardedVideo, "", false,
          {[this] { onAdLoaded.Raise(); }, [this](const AdError& error) { onAdFailedToLoad.Raise(error.message); },
           [this] {
             // The simulated video starts as soon as it opens, so one report raises both events.
             onAdOpening.Raise();
             onAdStarted.Raise();
           },
           [this](ViewerAction action) {
             // The reward comes before the closing event, so a handler of onAdClosed can already
             // know whether one was earned.
             if (action == ViewerAction::watch) onAdRewarded.Raise(kReward);
             if (action == ViewerAction::click) onAdLeavingApplication.Raise();
             onAdClosed.Raise();
           }}) {}

void SimulatedNetworkARewardedVideo::LoadAd(const NetworkAAdRequest&, const std::string& adUnitId) {
  {
    // The lock covers the id alone and is released before the ad takes its own.
    std::lock_guard lock(mutex_);
    adUnitId_ = adUnitId;
  }
  ad_.Load(owner_.Refusal(adUnitId));
}

void SimulatedNetworkARewardedVideo::Show() {
  if (auto error = ad_.Show()) spdlog::warn("NetworkA: rewarded video not shown: {}", error->message);
}

nlohmann::json SimulatedNetworkARewardedVideo::State() const {
  std::lock_guard lock(mutex_);
  return {{"adUnitId", adUnitId_}, {"state", SimulatedAd::StateName(ad_.GetState())}};
}
