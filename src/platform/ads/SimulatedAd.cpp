/*
 * Drives one ad by steps queued on the network's clock: a load or show changes the state at once
 * and queues a finishing step, which moves the state on and raises the report. Public calls and
 * queued steps take the same mutex. A step carries the attempt number it was queued under, and
 * acts only if that number and the expected state still hold. Reports are posted to the callback
 * thread, not called under the lock.
 */
#include "platform/ads/SimulatedAd.h"

#include <algorithm>

namespace {
// A cached ad whose load failed tries again after its latency, but never more often than this.
constexpr double kRetrySeconds = 1.0;
// The networks let a viewer close an interstitial, or skip a video, once this share of it has run.
constexpr double kClosableShare = 0.6;
}  // namespace

SimulatedAd::SimulatedAd(NetworkSimulation& network, AdKind kind, std::string placement, bool reloads, Reports reports)
    : network_(network),
      kind_(kind),
      placement_(std::move(placement)),
      reloads_(reloads),
      reports_(std::move(reports)) {}

void SimulatedAd::Load(std::optional<AdError> refusal) {
  std::lock_guard lock(mutex_);
  if (state_ == State::idle || state_ == State::failed || state_ == State::shown) StartLoad(std::move(refusal));
}

// The caller must already hold mutex_, which is not recursive; Load, Retry and FinishShow do.
void SimulatedAd::StartLoad(std::optional<AdError> refusal) {
  state_ = State::loading;
  const AdNetworkSettings settings = network_.Settings();
  const std::uint64_t attempt = ++attempt_;
  // The request is answered as the network stood when it was made. A refused one is not retried.
  const bool refused = refusal.has_value();
  std::optional<AdError> error = refused ? refusal : settings.failure;
  // Being offline takes precedence over the failure set for the network, but not over a refusal.
  if (!refused && !NetworkSimulation::Online()) error = kAdNoConnection;
  const double fill = refused ? 1.0 : settings.fill;
  network_.After(settings.latency, [this, attempt, error, fill, retries = reloads_ && !refused] {
    FinishLoad(attempt, error, fill, retries);
  });
}

void SimulatedAd::FinishLoad(std::uint64_t attempt, std::optional<AdError> error, double fill, bool retries) {
  std::lock_guard lock(mutex_);
  // Destroy during the load raises attempt_, so the answer is dropped without a report.
  if (attempt != attempt_ || state_ != State::loading) return;
  // A device that went offline while the ad was on its way never receives it.
  if (!error && !NetworkSimulation::Online()) error = kAdNoConnection;
  // The draw comes last, so a load that has already failed uses up no random number.
  if (!error && !network_.DrawFill(fill)) error = kAdNoFill;
  if (!error) {
    state_ = State::loaded;
    network_.Raise([this] { reports_.loaded(); });
    return;
  }
  state_ = State::failed;
  network_.Raise([this, error = *error] { reports_.failed(error); });
  // The wait comes on top of the next load's own latency: at latency 0.5 the retry starts after 1
  // second and is answered 0.5 later.
  if (retries)
    network_.After(std::max(network_.Settings().latency, kRetrySeconds), [this, attempt] { Retry(attempt); });
}

void SimulatedAd::Retry(std::uint64_t attempt) {
  std::lock_guard lock(mutex_);
  // If Load was called during the wait, a newer attempt exists and this retry gives way to it.
  if (attempt == attempt_ && state_ == State::failed) StartLoad(std::nullopt);
}

std::optional<AdError> SimulatedAd::Show() {
  std::lock_guard lock(mutex_);
  if (!NetworkSimulation::Online()) return kAdNoConnection;
  if (state_ != State::loaded) return kAdNotReady;
  const AdNetworkSettings settings = network_.Settings();
  // A viewer who closes does so at once, so both times are 0; otherwise a watch of 10 seconds is
  // closable after 6.
  const double length = settings.viewer == ViewerAction::close ? 0.0 : settings.watch;
  // If the screen refuses, the state is still loaded and the same ad can be shown later.
  if (!network_.Screen().Begin(ShownAd{network_.Name(), kind_, placement_, network_.Now(), settings.viewer, length,
                                       length * kClosableShare}))
    return kAdScreenBusy;
  state_ = State::showing;
  const std::uint64_t attempt = ++attempt_;
  network_.Raise([this] { reports_.opened(); });
  const ViewerAction action = settings.viewer;
  network_.After(action == ViewerAction::close ? 0.0 : settings.watch,
                 [this, attempt, action] { FinishShow(attempt, action); });
  return std::nullopt;
}

void SimulatedAd::FinishShow(std::uint64_t attempt, ViewerAction action) {
  std::lock_guard lock(mutex_);
  if (attempt != attempt_ || state_ != State::showing) return;
  // Gives back the screen that Show took with Begin; without this it would stay occupied.
  network_.Screen().End();
  state_ = destroyAfterShow_ ? State::destroyed : State::shown;
  network_.Raise([this, action] { reports_.ended(action); });
  if (reloads_ && state_ == State::shown) StartLoad(std::nullopt);
}

void SimulatedAd::Destroy() {
  std::lock_guard lock(mutex_);
  if (state_ == State::showing) {
    // attempt_ is left alone here, so FinishShow still recognises its show, frees the screen and
    // reports the end before the ad becomes destroyed.
    destroyAfterShow_ = true;
    return;
  }
  state_ = State::destroyed;
  ++attempt_;
}

bool SimulatedAd::IsLoaded() const {
  std::lock_guard lock(mutex_);
  return state_ == State::loaded && NetworkSimulation::Online();
}

SimulatedAd::State SimulatedAd::GetState() const {
  std::lock_guard lock(mutex_);
  return state_;
}

const char* SimulatedAd::StateName(State state) {
  switch (state) {
    case State::idle: return "idle";
    case State::loading: return "loading";
    case State::loaded: return "loaded";
    case State::failed: return "failed";
    case State::showing: return "showing";
    case State::shown: return "shown";
    case State::destroyed: return "destroyed";
  }
  return "";
}
