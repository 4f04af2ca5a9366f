/*
 * Plays a track along game or unscaled time. Each Advance adds the clock's movement since the last
 * call, and once the delay has passed it begins the track and applies the eased position within
 * the current leg. The tween ends after its last leg, or without touching the track when its
 * target is gone.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <utility>

Tween::Tween(const GameTime& time, EngineObject* target, std::unique_ptr<TweenTrack> track, double durationSeconds)
    : time_(time),
      target_(target),
      hasTarget_(target != nullptr),
      track_(std::move(track)),
      duration_(std::max<Ticks>(0, SecondsToTicks(durationSeconds))),
      lastClock_(time.NowTicks()) {}

void Tween::SetDelay(double seconds) { delay_ = std::max<Ticks>(0, SecondsToTicks(seconds)); }

void Tween::SetLoops(int count, LoopType type) {
  // Any negative count loops endlessly and 0 plays once.
  loops_ = count < 0 ? -1 : std::max(count, 1);
  loopType_ = type;
}

void Tween::SetUnscaled(bool unscaled) {
  unscaled_ = unscaled;
  // Restarts from the new clock's reading, or the gap between the two clocks would count as
  // elapsed time.
  lastClock_ = ClockNow();
}

bool Tween::IsLive() const { return !ended_ && (!hasTarget_ || target_.IsSet()); }

bool Tween::IsLiveOn(const EngineObject& target) const { return hasTarget_ && target_.Get() == &target && !ended_; }

Ticks Tween::ClockNow() const { return unscaled_ ? time_.UnscaledNowTicks() : time_.NowTicks(); }

bool Tween::Advance() {
  if (!IsLive()) {
    ended_ = true;
    return false;
  }
  const Ticks now = ClockNow();
  if (!paused_) elapsed_ += now - lastClock_;
  // Moves on even while paused, so the paused time is not made up on resuming.
  lastClock_ = now;
  const Ticks playing = elapsed_ - delay_;
  if (paused_ || playing < 0) return true;
  if (!begun_) {
    begun_ = true;
    track_->Begin();
  }
  // A zero-length tween has nothing to loop over: it ends at once.
  if (duration_ == 0 || (loops_ > 0 && playing >= duration_ * loops_)) {
    End(true);
    return false;
  }
  ApplyAt(playing);
  return true;
}

void Tween::ApplyAt(Ticks playing) {
  // With a duration of 60,000,000 ticks, 75,000,000 is a quarter into leg 1; a yoyo evaluates that
  // at 0.75.
  const Ticks leg = playing / duration_;
  const double within = static_cast<double>(playing - leg * duration_) / static_cast<double>(duration_);
  // A backward leg retraces the forward one, curve and all.
  const bool backward = loopType_ == LoopType::Yoyo && leg % 2 == 1;
  track_->Apply(easing_.Evaluate(static_cast<float>(backward ? 1.0 - within : within)));
}

void Tween::End(bool complete) {
  if (ended_) return;
  const bool touch = complete && IsLive();
  // Set before the track and callback run, so a nested End returns at once.
  ended_ = true;
  if (!touch) {
    onComplete_ = nullptr;
    return;
  }
  // A tween completed during its delay has not begun yet, and the track may still have to read its
  // start value.
  if (!begun_) {
    begun_ = true;
    track_->Begin();
  }
  // An even number of yoyo legs finishes back at the start, position 0.
  const bool endsBackward = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
  track_->Apply(easing_.Evaluate(endsBackward ? 0.0f : 1.0f));
  // Moved out first: the callback may start or kill tweens, this one's owner included.
  if (std::function<void()> callback = std::move(onComplete_)) callback();
}
