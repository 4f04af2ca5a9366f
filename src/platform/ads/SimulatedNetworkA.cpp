/*
 * Implements NetworkA's client calls on top of a NetworkSimulation, which supplies settings,
 * delays and the callback thread. The interstitials and the rewarded video get references to that
 * simulation and to this network, so both must outlive them.
 */
#include "platform/ads/SimulatedNetworkA.h"

SimulatedNetworkA::SimulatedNetworkA(AdTimeline& timeline, AdCallbackThread& callbacks, AdScreen& screen)
    : simulation_(AdNetworkId::NetworkA, timeline, callbacks, screen), rewardedVideo_(simulation_, *this) {}

void SimulatedNetworkA::Initialize(std::function<void()> onInitialized) {
  // Set at once, so loads are accepted from here on, although the completion is raised only after
  // the latency.
  initialized_ = true;
  if (!onInitialized) return;
  simulation_.After(simulation_.Settings().latency,
                    [this, onInitialized = std::move(onInitialized)] { simulation_.Raise(onInitialized); });
}

std::shared_ptr<NetworkAInterstitial> SimulatedNetworkA::CreateInterstitial(const std::string& adUnitId) {
  auto interstitial = std::make_shared<SimulatedNetworkAInterstitial>(simulation_, *this, adUnitId);
  std::lock_guard lock(mutex_);
  // The list shares ownership, so an interstitial stays alive and in the dump after the game lets
  // go of it.
  interstitials_.push_back(interstitial);
  return interstitial;
}

std::optional<AdError> SimulatedNetworkA::Refusal(const std::string& adUnitId) const {
  // Tested first, so a malformed id used before Initialize is reported as not initialised.
  if (!initialized_) return kAdNotInitialized;
  if (!IsAdUnitId(adUnitId)) return AdError{kAdInvalidIdCode, "Invalid ad-unit id '" + adUnitId + "'"};
  return std::nullopt;
}

nlohmann::json SimulatedNetworkA::State() const {
  nlohmann::json interstitials = nlohmann::json::array();
  {
    std::lock_guard lock(mutex_);
    for (const auto& interstitial : interstitials_) interstitials.push_back(interstitial->State());
  }
  return {{"settings", AdSettingsJson(simulation_.Settings())},
          {"initialized", initialized_.load()},
          {"interstitials", std::move(interstitials)},
          {"rewardedVideo", rewardedVideo_.State()}};
}
