#pragma once
// The engine's ad networks: the simulated NetworkA, NetworkB and NetworkC behind their libraries'
// interfaces, the shared overlay they show ads on, and the thread they raise events on.
//
// Timing: the networks' clock is the game's unscaled time. A frame first waits until every callback
// raised so far has returned and sets the clock; once it has dispatched the main thread's work, the
// loads and shows that have fallen due change state and raise their events on the callback thread,
// beside the rest of the frame. What a handler posts to the MainThreadDispatcher therefore runs in the
// next frame, every time: a load of latency L asked for at time t is loaded in the frame whose time
// reaches t + L, and its handler's work runs in the frame after. Handlers run beside the game's own
// code, so they must never touch the game directly.
//
// A full-screen ad is another activity in front of the game, as on a phone: from the frame after it
// comes on screen the application is covered, so paused (game time stands still, the OnAppPause
// hooks hear it), and it is uncovered in the frame after the ad has gone, before the ad's events
// reach the game. The ad itself runs on unscaled time.
#include "platform/ads/AdCallbackThread.h"
#include "platform/ads/AdNetworksSettings.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdTimeline.h"
#include "platform/ads/SimulatedNetworkA.h"
#include "platform/ads/SimulatedNetworkB.h"
#include "platform/ads/SimulatedNetworkC.h"
#include "platform/object/FrameSystem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Engine;

class AdNetworks final : public FrameSystem {
public:
  explicit AdNetworks(Engine& engine);
  ~AdNetworks() override;

  static AdNetworks& Of(Engine& engine);

  NetworkA& GetNetworkA() { return networkA_; }
  NetworkB& GetNetworkB() { return networkB_; }
  NetworkC& GetNetworkC() { return networkC_; }

  void Configure(const AdNetworksSettings& settings);
  AdNetworkSettings Settings(AdNetworkId network) const;
  // Applies to loads and shows asked for from now on.
  void SetSettings(AdNetworkId network, const AdNetworkSettings& settings);
  // Restarts every network's partial-fill draws from `seed` (each network its own stream).
  void SeedFills(std::uint32_t seed);

  // The ad covering the game's UI, if any; every ad shown in the run, oldest first.
  std::optional<ShownAd> OnScreen() const { return screen_.OnScreen(); }
  // The ad in front of the game: on the screen, or gone from it while the game is not yet back in
  // front (until the frame after). Main thread.
  std::optional<ShownAd> InFront() const;
  std::vector<ShownAd> Shown() const { return screen_.Shown(); }
  // The network's own state for the dump.
  nlohmann::json State(AdNetworkId network) const;

  // The dump's "ads" section is built from the networks' states and then handed to each of these in
  // the order they were added, so the ad mediator can add its own fields.
  using DumpFields = std::function<void(nlohmann::json& ads)>;
  void AddDumpFields(DumpFields fields) { dumpFields_.push_back(std::move(fields)); }
  const std::vector<DumpFields>& ExtraDumpFields() const { return dumpFields_; }

  // Returns once every callback raised so far has returned.
  void WaitForCallbacks() { callbacks_->WaitIdle(); }
  std::thread::id CallbackThreadId() const { return callbacks_->Id(); }

  FramePlace Place() const override { return FramePlace::adNetworks; }
  void PollPlatformEvents() override;
  // Runs the networks' due steps: this is the first point of every frame after the dispatch (the
  // ads take no pointer input).
  void DeliverPointerEvents() override;

private:
  // On the main thread, brought there from whichever thread changed the screen.
  void ScreenCoverChanged(bool covered);
  NetworkSimulation& SimulationOf(AdNetworkId network);
  const NetworkSimulation& SimulationOf(AdNetworkId network) const;

  Engine& engine_;
  AdTimeline timeline_;
  std::unique_ptr<AdCallbackThread> callbacks_ = AdCallbackThread::Make();
  AdScreen screen_;
  SimulatedNetworkA networkA_;
  SimulatedNetworkB networkB_;
  SimulatedNetworkC networkC_;
  std::vector<DumpFields> dumpFields_;
  // Whether an ad keeps the game covered, as the main thread last heard.
  bool covering_ = false;
};
