/*
 * Puts the interstitial interface over a single SimulatedAd, which holds the load and show state
 * that IsLoaded and State read.
 */
#pragma once
// A NetworkA interstitial of the simulated network.
#include "platform/ads/NetworkAInterstitial.h"
#include "platform/ads/SimulatedAd.h"

#include <nlohmann/json.hpp>

#include <string>

class SimulatedNetworkA;

class SimulatedNetworkAInterstitial final : public NetworkAInterstitial {
public:
  SimulatedNetworkAInterstitial(NetworkSimulation& network, const SimulatedNetworkA& owner, std::string adUnitId);

  void LoadAd(const NetworkAAdRequest& request) override;
  bool IsLoaded() const override { return ad_.IsLoaded(); }
  void Show() override;
  void Destroy() override { ad_.Destroy(); }

  // {"adUnitId", "state"}
  nlohmann::json State() const;

private:
  // Held by reference, so the owner must outlive this object; LoadAd consults it each time.
  const SimulatedNetworkA& owner_;
  const std::string adUnitId_;
  SimulatedAd ad_;
};
