#pragma once
// What every simulated ad network has: its settings (changed at run time by scripts), its own
// repeatable random source for partial fill, and the shared clock, callback thread and screen.
#include "platform/ads/AdCallbackThread.h"
#include "platform/ads/AdNetworkId.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdTimeline.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <random>

class NetworkSimulation {
public:
  NetworkSimulation(AdNetworkId id, AdTimeline& timeline, AdCallbackThread& callbacks, AdScreen& screen);

  const char* Name() const { return AdNetworkName(id_); }

  AdNetworkSettings Settings() const;
  void SetSettings(const AdNetworkSettings& settings);

  // Whether a load gets an ad at this fill rate. Draws only for rates between 0 and 1, from a source
  // seeded by the network, so a partial fill answers the same way every run.
  bool DrawFill(double rate);
  // Restarts that source from `seed` (mixed with the network), for runs that must differ repeatably.
  void SeedFills(std::uint32_t seed);

  // Whether the device reaches any network: offline, loads fail and ads already loaded cannot show.
  // Main thread, where every load and show is asked for and every step runs.
  static bool Online();

  void After(double seconds, std::function<void()> step) { timeline_.After(seconds, std::move(step)); }
  // Raises an event: the callback runs on the ad callback thread.
  void Raise(std::function<void()> callback) { callbacks_.Post(std::move(callback)); }
  AdScreen& Screen() const { return screen_; }
  double Now() const { return timeline_.NowSeconds(); }

private:
  const AdNetworkId id_;
  AdTimeline& timeline_;
  AdCallbackThread& callbacks_;
  AdScreen& screen_;
  mutable std::mutex mutex_;
  AdNetworkSettings settings_;
  std::mt19937 fills_;
};
