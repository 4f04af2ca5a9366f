#pragma once
// One ad of a simulated network through its turns: idle -> loading -> loaded or failed, loaded ->
// showing -> shown (and loading again for an ad that reloads). Offline no load succeeds (one under way
// when the device goes offline fails too) and a loaded ad is neither ready nor shown until the device
// is back online. The state changes on the thread that
// advances the clock, before the matching report is raised on the callback thread, so a handler that
// asks the network sees the state its event announced.
#include "platform/ads/AdError.h"
#include "platform/ads/NetworkSimulation.h"
#include "platform/ads/ShownAd.h"
#include "platform/ads/ViewerAction.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

class SimulatedAd {
public:
  enum class State { idle, loading, loaded, failed, showing, shown, destroyed };

  // What the owning network raises at each turn; called on the callback thread.
  struct Reports {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failed;
    std::function<void()> opened;
    std::function<void(ViewerAction)> ended;
  };

  // An ad that `reloads` loads again when a show has ended and retries a failed load, as libraries
  // that keep their ads cached do; the others load only when asked.
  SimulatedAd(NetworkSimulation& network, AdKind kind, std::string placement, bool reloads, Reports reports);
  SimulatedAd(const SimulatedAd&) = delete;
  SimulatedAd& operator=(const SimulatedAd&) = delete;

  // Starts a load unless one is under way or an ad is ready, on screen or destroyed. A `refusal`
  // (a bad id, a network not initialised) makes the load fail with it after the latency, for good.
  void Load(std::optional<AdError> refusal = std::nullopt);
  // Puts the ready ad on screen; answers why it cannot otherwise.
  std::optional<AdError> Show();
  // No loads or shows from now on; an ad on screen still ends as the viewer decides.
  void Destroy();

  bool IsLoaded() const;
  State GetState() const;
  static const char* StateName(State state);

private:
  void StartLoad(std::optional<AdError> refusal);
  void FinishLoad(std::uint64_t attempt, std::optional<AdError> error, double fill, bool retries);
  void Retry(std::uint64_t attempt);
  void FinishShow(std::uint64_t attempt, ViewerAction action);

  NetworkSimulation& network_;
  const AdKind kind_;
  const std::string placement_;
  const bool reloads_;
  const Reports reports_;
  mutable std::mutex mutex_;
  State state_ = State::idle;
  bool destroyAfterShow_ = false;
  // Counts loads and shows; a step of an earlier one finds a later number and does nothing.
  std::uint64_t attempt_ = 0;
};
