/*
 * Turns the reports of two simulated ads, an interstitial and a rewarded video, into the events of
 * the NetworkC interface. Init records the key and the ad units, and opening the rewarded unit
 * starts that ad's first load. A show that is refused returns an error, which goes out as a
 * show-failed event through the simulation. One mutex guards the key, the units and the flags, and
 * it is released before an event is raised or an ad is loaded or shown.
 */
#include "platform/ads/SimulatedNetworkC.h"

#include <spdlog/spdlog.h>

#include <algorithm>

SimulatedNetworkC::SimulatedNetworkC(AdTimeline& timeline, AdCallbackThread& callbacks, AdScreen& screen)
    : simulation_(AdNetworkId::NetworkC, timeline, callbacks, screen),
      interstitial_(simulation_, AdKind::interstitial, "", false,
                    {[this] { onInterstitialAdReady.Raise(); },
                     [this](const AdError& error) { onInterstitialAdLoadFailed.Raise(error); },
                     [this] {
                       onInterstitialAdOpened.Raise();
                       onInterstitialAdShowSucceeded.Raise();
                     },
                     [this](ViewerAction action) {
                       // The click is told before the close; every other action raises the closed
                       // event alone.
                       if (action == ViewerAction::click) onInterstitialAdClicked.Raise();
                       onInterstitialAdClosed.Raise();
                     }}),
      rewardedVideo_(
          simulation_, AdKind::rewardedVideo, "", true,
          {[this] { onRewardedVideoAvailabilityChanged.Raise(true); },
           // The network keeps trying; the game hears of a video only once it is there.
           [](const AdError& error) { spdlog::debug("NetworkC: rewarded video not loaded: {}", error.message); },
           [this] {
             onRewardedVideoAdOpened.Raise();
             // The video on show is used up, so availability drops here; the ready report above
             // raises true again once another has loaded.
             onRewardedVideoAvailabilityChanged.Raise(false);
             onRewardedVideoAdStarted.Raise();
           },
           [this](ViewerAction action) { RewardedVideoEnded(action); }}) {}

// Watch gives ended, then rewarded if client-side callbacks are on, then closed. Click gives
// clicked, then closed. Skip and close give closed alone.
void SimulatedNetworkC::RewardedVideoEnded(ViewerAction action) {
  if (action == ViewerAction::watch) {
    onRewardedVideoAdEnded.Raise();
    bool clientSide = false;
    {
      // The flag is copied so that the event is raised without the lock: a handler calling
      // SetClientSideCallbacks from inside Raise would otherwise block on this non-recursive
      // mutex.
      std::lock_guard lock(mutex_);
      clientSide = clientSideCallbacks_;
    }
    if (clientSide) onRewardedVideoAdRewarded.Raise(kRewardedPlacement);
  }
  if (action == ViewerAction::click) onRewardedVideoAdClicked.Raise(kRewardedPlacement);
  onRewardedVideoAdClosed.Raise();
}

void SimulatedNetworkC::Init(const std::string& appKey, const std::vector<NetworkCAdUnit>& adUnits) {
  bool startRewarded = false;
  {
    std::lock_guard lock(mutex_);
    // Stored before the check, so ValidateIntegration and State show a rejected key too.
    appKey_ = appKey;
    if (!IsAppKey(appKey)) {
      spdlog::error("NetworkC: Init failed: application key '{}' is not 8 lower-case hexadecimal digits", appKey);
      return;
    }
    for (NetworkCAdUnit unit : adUnits) {
      // A unit already open is skipped, so a repeated Init neither lists it twice nor starts the
      // rewarded load again.
      if (std::find(adUnits_.begin(), adUnits_.end(), unit) != adUnits_.end()) continue;
      adUnits_.push_back(unit);
      startRewarded = startRewarded || unit == NetworkCAdUnit::rewardedVideo;
    }
  }
  if (startRewarded) rewardedVideo_.Load();
}

// Takes the mutex itself, so it must not be called with the mutex held.
bool SimulatedNetworkC::HasAdUnit(NetworkCAdUnit unit) const {
  std::lock_guard lock(mutex_);
  return std::find(adUnits_.begin(), adUnits_.end(), unit) != adUnits_.end();
}

void SimulatedNetworkC::SetClientSideCallbacks(bool on) {
  std::lock_guard lock(mutex_);
  clientSideCallbacks_ = on;
}

void SimulatedNetworkC::ValidateIntegration() const {
  std::lock_guard lock(mutex_);
  std::string units;
  for (NetworkCAdUnit unit : adUnits_) units += (units.empty() ? "" : ", ") + std::string(NetworkCAdUnitName(unit));
  spdlog::info("NetworkC integration: application key '{}' {}; ad units: {}; client-side callbacks {}", appKey_,
               IsAppKey(appKey_) ? "is valid" : "is not 8 lower-case hexadecimal digits",
               units.empty() ? "none" : units, clientSideCallbacks_ ? "on" : "off");
}

void SimulatedNetworkC::LoadInterstitial() {
  // Load is given kAdNotInitialized until Init has opened the interstitial unit, and no error from
  // then on.
  interstitial_.Load(HasAdUnit(NetworkCAdUnit::interstitial) ? std::nullopt : std::optional(kAdNotInitialized));
}

void SimulatedNetworkC::ShowInterstitial() {
  // Without an error nothing is raised here, as the reports set up in the constructor tell the
  // rest. The error is copied into the lambda, which may outlive this call.
  if (auto error = interstitial_.Show())
    simulation_.Raise([this, error = *error] { onInterstitialAdShowFailed.Raise(error); });
}

void SimulatedNetworkC::ShowRewardedVideo() {
  if (auto error = rewardedVideo_.Show())
    simulation_.Raise([this, error = *error] { onRewardedVideoAdShowFailed.Raise(error); });
}

void SimulatedNetworkC::OnApplicationPause(bool paused) {
  std::lock_guard lock(mutex_);
  paused_ = paused;
}

nlohmann::json SimulatedNetworkC::State() const {
  std::lock_guard lock(mutex_);
  nlohmann::json units = nlohmann::json::array();
  for (NetworkCAdUnit unit : adUnits_) units.push_back(NetworkCAdUnitName(unit));
  return {{"settings", AdSettingsJson(simulation_.Settings())},
          {"appKey", appKey_},
          {"adUnits", std::move(units)},
          {"clientSideCallbacks", clientSideCallbacks_},
          {"paused", paused_},
          {"interstitial", SimulatedAd::StateName(interstitial_.GetState())},
          {"rewardedVideo", SimulatedAd::StateName(rewardedVideo_.GetState())}};
}
