// The rewarded-video waterfalls and the one place every network's reward ends in.
#include "ads/AdScript.h"

#include "ads/SuccessEvents.h"
#include "core/GameEnumsData.h"
#include "platform/ads/NetworkARewardedVideo.h"
#include "platform/ads/NetworkB.h"
#include "platform/ads/NetworkC.h"
#include "promo/AdsetupValues.h"

#include <spdlog/spdlog.h>

namespace {
// The rewarded cursor runs from 0 to 2, apart from the interstitial one.
constexpr int kRewardedOrderPositions = 3;
const std::string kNotReadyTryAgain = "Ads are not ready to show.Please try again.";
const std::string kNotReadyTapAgain = "Ads are not ready. Please Tap again.";
}  // namespace

// The cursor moves on whether or not a video was shown, so with the order 0, 1, 2 a second tap
// starts at NetworkB even if the first ended in a toast.
void AdScript::ShowRewardedVideo() {
  switch (EntryAt(Remote().rewardedAdsOrderData, GameEnumsData::rewardedAdsOrder)) {
    case 0: Priority_NetworkA_Reward(); break;
    case 1: Priority_NetworkB_Reward(); break;
    case 2: Priority_NetworkC_Reward(); break;
    default: spdlog::info("The rewarded order names no network here"); break;
  }
  if (++GameEnumsData::rewardedAdsOrder >= kRewardedOrderPositions) GameEnumsData::rewardedAdsOrder = 0;
}

// Has no check of its own: callers must first have found the pointer set and the video loaded.
void AdScript::ShowNetworkARewardedVideoNow() { rewardBasedVideo->Show(); }

void AdScript::ShowNetworkCRewardedVideo() { NetC().ShowRewardedVideo(); }

// Tries NetworkA, then NetworkB, then NetworkC, and shows at most one. Only when all three fail
// does it ask NetworkA for a video, ready for a later tap.
void AdScript::Priority_NetworkA_Reward() {
  const bool bReady = NetB().IsReady(networkBRewardedVideoAd);
  spdlog::info("Rewarded, NetworkA first: NetworkB ready {}, NetworkA video set {}", bReady,
               rewardBasedVideo != nullptr);
  if (rewardBasedVideo != nullptr && rewardBasedVideo->IsLoaded()) {
    ShowNetworkARewardedVideoNow();
  } else if (bReady) {
    ShowNetworkBRewardedAd();
  } else if (NetC().IsRewardedVideoAvailable()) {
    ShowNetworkCRewardedVideo();
  } else {
    RequestRewardBasedVideo();
    ShowToast(kNotReadyTryAgain);
  }
}

void AdScript::Priority_NetworkB_Reward() {
  const bool bReady = NetB().IsReady(networkBRewardedVideoAd);
  spdlog::info("Rewarded, NetworkB first: NetworkB ready {}, NetworkA video set {}", bReady,
               rewardBasedVideo != nullptr);
  if (bReady) {
    ShowNetworkBRewardedAd();
    return;
  }
  if (rewardBasedVideo != nullptr && rewardBasedVideo->IsLoaded()) {
    ShowNetworkARewardedVideoNow();
    return;
  }
  // Asked for before NetworkC is tried, so NetworkA gets a load even when NetworkC fills this tap.
  RequestRewardBasedVideo();
  if (NetC().IsRewardedVideoAvailable()) {
    ShowNetworkCRewardedVideo();
  } else {
    ShowToast(kNotReadyTapAgain);
  }
}

void AdScript::Priority_NetworkC_Reward() {
  if (NetC().IsRewardedVideoAvailable()) {
    ShowNetworkCRewardedVideo();
    return;
  }
  // Null means the first menu page has not yet set up NetworkA's video; NetworkB is initialised in
  // that same step, so neither is tried here.
  if (rewardBasedVideo == nullptr) {
    // Asked again, as the network may have become ready meanwhile; nothing more before the menu.
    if (NetC().IsRewardedVideoAvailable()) ShowNetworkCRewardedVideo();
    return;
  }
  if (rewardBasedVideo->IsLoaded()) {
    ShowNetworkARewardedVideoNow();
  } else if (NetB().IsReady(networkBRewardedVideoAd)) {
    ShowNetworkBRewardedAd();
  } else {
    RequestRewardBasedVideo();
    if (NetC().IsRewardedVideoAvailable()) {
      ShowNetworkCRewardedVideo();
    } else {
      ShowToast(kNotReadyTapAgain);
    }
  }
}

// Rewards from all three networks end here, once per reward event. Without a dispatcher in the
// scene the reward is only logged as a warning, and the follow-up request still runs.
void AdScript::VideoSuccessEvent() {
  if (auto* events = SuccessEvents::instance.Get()) {
    events->Video_SuccessEvent();
  } else {
    spdlog::warn("No success-event dispatcher for the reward");
  }
  spdlog::info("NetworkA rewarded video requested: {}", networkARewardedAdRequested);
  // After NetworkA's own video the flag is normally still set until the close event, which then
  // requests the next one. This covers rewards from the other networks when no NetworkA load is
  // outstanding.
  if (!networkARewardedAdRequested) {
    RequestRewardBasedVideo();
    spdlog::info("NetworkA rewarded video requested after a reward");
  }
}
