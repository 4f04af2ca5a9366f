/*
 * Ties the three simulated networks to the engine's frame. PollPlatformEvents waits for the
 * callbacks and then moves the shared clock; DeliverPointerEvents later runs the steps that have
 * fallen due on it. Changes of the shared screen come back through the dispatcher to
 * ScreenCoverChanged, which updates covering_ and the engine together.
 */
#include "platform/ads/AdNetworks.h"

#include "platform/object/Engine.h"

#include <spdlog/spdlog.h>

#include <utility>

// The class declares timeline_, callbacks_ and screen_ before the networks, so all three are
// built, and callbacks_ can be dereferenced, when the networks receive them.
AdNetworks::AdNetworks(Engine& engine)
    : engine_(engine),
      timeline_(engine.Time().UnscaledNowTicks()),
      networkA_(timeline_, *callbacks_, screen_),
      networkB_(timeline_, *callbacks_, screen_),
      networkC_(timeline_, *callbacks_, screen_) {
  // The listener runs on whichever thread changed the screen, so it only posts and leaves
  // covering_ and the engine to the main thread.
  screen_.SetCoverListener(
      [this](bool covered) { engine_.Dispatcher().Post([this, covered] { ScreenCoverChanged(covered); }); });
}

AdNetworks::~AdNetworks() {
  // The networks go before the thread would: no callback may run into them afterwards.
  callbacks_->Stop();
}

AdNetworks& AdNetworks::Of(Engine& engine) { return engine.Facility<AdNetworks>(); }

void AdNetworks::Configure(const AdNetworksSettings& settings) {
  for (AdNetworkId network : kAdNetworkIds) SetSettings(network, settings.For(network));
}

AdNetworkSettings AdNetworks::Settings(AdNetworkId network) const { return SimulationOf(network).Settings(); }

void AdNetworks::SetSettings(AdNetworkId network, const AdNetworkSettings& settings) {
  SimulationOf(network).SetSettings(settings);
}

void AdNetworks::SeedFills(std::uint32_t seed) {
  for (AdNetworkId network : kAdNetworkIds) SimulationOf(network).SeedFills(seed);
}

nlohmann::json AdNetworks::State(AdNetworkId network) const {
  switch (network) {
    case AdNetworkId::NetworkA: return networkA_.State();
    case AdNetworkId::NetworkB: return networkB_.State();
    case AdNetworkId::NetworkC: return networkC_.State();
  }
  return nullptr;
}

std::optional<ShownAd> AdNetworks::InFront() const {
  if (auto onScreen = screen_.OnScreen()) return onScreen;
  // Past this line the screen is already empty but the main thread has yet to hear of it, so the
  // newest shown ad still counts as in front.
  if (!covering_) return std::nullopt;
  const std::vector<ShownAd> shown = screen_.Shown();
  return shown.empty() ? std::nullopt : std::optional(shown.back());
}

void AdNetworks::PollPlatformEvents() {
  callbacks_->WaitIdle();
  timeline_.MoveTo(engine_.Time().UnscaledNowTicks());
}

void AdNetworks::DeliverPointerEvents() { timeline_.RunDue(); }

void AdNetworks::ScreenCoverChanged(bool covered) {
  spdlog::info(covered ? "A full-screen ad covers the game: it pauses behind the ad"
                       : "The full-screen ad has gone: the game is uncovered");
  covering_ = covered;
  engine_.SetApplicationCovered(covered);
}

NetworkSimulation& AdNetworks::SimulationOf(AdNetworkId network) {
  // Adding const selects the overload below; casting it away again is valid because this object is
  // not const.
  return const_cast<NetworkSimulation&>(std::as_const(*this).SimulationOf(network));
}

const NetworkSimulation& AdNetworks::SimulationOf(AdNetworkId network) const {
  switch (network) {
    case AdNetworkId::NetworkA: return networkA_.Simulation();
    case AdNetworkId::NetworkB: return networkB_.Simulation();
    case AdNetworkId::NetworkC: break;
  }
  return networkC_.Simulation();
}
