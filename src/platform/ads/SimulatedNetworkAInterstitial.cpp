/*
 * Translates the reports of one SimulatedAd, made without reloading, into the events of a NetworkA
 * interstitial. The refusal is asked for at each LoadAd, so an object whose load was refused can
 * be loaded again once the reason is gone.
 */
#include "platform/ads/SimulatedNetworkAInterstitial.h"

#include "platform/ads/SimulatedNetworkA.h"

#include <spdlog/spdlog.h>

SimulatedNetworkAInterstitial::SimulatedNetworkAInterstitial(NetworkSimulation& network, const SimulatedNetworkA& owner,
                                                             std::string adUnitId)
    : owner_(owner),
      adUnitId_(std::move(adUnitId)),
      ad_(network, AdKind::interstitial, "", false,
          {[this] { onAdLoaded.Raise(); }, [this](const AdError& error) { onAdFailedToLoad.Raise(error.message); },
           [this] { onAdOpening.Raise(); },
           [this](ViewerAction action) {
             // A click raises two events, leaving the application first and then closed.
             if (action == ViewerAction::click) onAdLeavingApplication.Raise();
             onAdClosed.Raise();
           }}) {}

void SimulatedNetworkAInterstitial::LoadAd(const NetworkAAdRequest&) { ad_.Load(owner_.Refusal(adUnitId_)); }

void SimulatedNetworkAInterstitial::Show() {
  // A show that is refused raises no event; the log line is its only trace.
  if (auto error = ad_.Show()) spdlog::warn("NetworkA: interstitial {} not shown: {}", adUnitId_, error->message);
}

nlohmann::json SimulatedNetworkAInterstitial::State() const {
  return {{"adUnitId", adUnitId_}, {"state", SimulatedAd::StateName(ad_.GetState())}};
}
