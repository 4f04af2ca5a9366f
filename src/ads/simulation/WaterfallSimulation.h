#pragma once
// The waterfall simulator: plays sessions of the game (each a fresh launch) against the real ad
// mediator, the real simulated ad networks and a remote configuration as the reader took it, in game
// time on a headless engine, and reports what became of every interstitial slot and rewarded request.
// The same configuration and seed give the same report.
#include "ads/AdScriptSettings.h"
#include "ads/simulation/SessionPlan.h"
#include "ads/simulation/SimulationReport.h"
#include "platform/ads/AdNetworksSettings.h"
#include "promo/AdsetupValues.h"

#include <cstdint>
#include <optional>
#include <utility>

struct WaterfallConfig {
  // The document's values as the reader kept them.
  AdsetupValues document;
  // The pause between interstitials that the reader hands the mediator once it has read adDelay;
  // none when reading stopped before it.
  std::optional<int> adDelay;
  // The mediator's settings (the networks' ids), as the game's settings file gives them.
  AdScriptSettings ads;
  // How each simulated network behaves.
  AdNetworksSettings networks;
  PlayMix mix;
  int sessions = 100;
  std::uint32_t seed = 1;
};

class WaterfallSimulation {
public:
  explicit WaterfallSimulation(WaterfallConfig config) : config_(std::move(config)) {}

  SimulationReport Run() const;

private:
  WaterfallConfig config_;
};
