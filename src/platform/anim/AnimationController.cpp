/*
 * Plays one clip by adding up game time multiplied by the speed, posing the object at that total
 * and then running the timed events just passed. The total is never wrapped here: the clip wraps
 * it for the pose, and RunEvents counts in whole cycles. Activation takes a new clock reading, so
 * time spent switched off is not played.
 */
#include "platform/anim/AnimationController.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/object/Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

AnimationController::AnimationController(AnimationClip state)
    : state_(std::make_shared<const AnimationClip>(std::move(state))) {}

// The clip is immutable and shared; the playhead, event mark and kept angles stay at their
// defaults.
AnimationController::AnimationController(const AnimationController& other)
    : Animated(other), state_(other.state_), speed_(other.speed_), events_(other.events_) {}

void AnimationController::SetSpeed(float speed) { speed_ = std::max(0.0f, speed); }

void AnimationController::AddTimedEvent(double seconds, std::function<void(SceneObject&)> run) {
  const double cycle = static_cast<double>(state_->CycleTicks());
  const double ticks = std::max(0.0, seconds * static_cast<double>(kTicksPerSecond));
  // In a repeating cycle of 2 s, an event at 2.5 s is kept at 0.5 s, in ticks.
  const double at = state_->Repeats() ? std::fmod(ticks, cycle) : ticks;
  // Kept in the order of the cycle; events at the same moment run in the order they were added.
  auto later =
      std::upper_bound(events_.begin(), events_.end(), at, [](double t, const TimedEvent& e) { return t < e.at; });
  events_.insert(later, TimedEvent{at, std::move(run)});
}

void AnimationController::OnActivate() {
  lastNow_ = Time().NowTicks();
  GetEngine().Facility<AnimationSystem>().Add(*this);
}

void AnimationController::OnDeactivate() { GetEngine().Facility<AnimationSystem>().Remove(*this); }

void AnimationController::Advance(Ticks now) {
  elapsed_ += static_cast<double>(now - lastNow_) * speed_;
  lastNow_ = now;
  state_->Apply(Object(), elapsed_, poses_);
  const double from = std::exchange(eventsRunTo_, elapsed_);
  RunEvents(from, elapsed_);
}

void AnimationController::RunEvents(double from, double to) {
  // At speed 0 or with the clock standing still, both ends are equal and nothing is due.
  if (events_.empty() || !(to > from)) return;
  const double cycle = static_cast<double>(state_->CycleTicks());
  // The first pass starts from -1, which would give cycle -1 without the lower bound.
  const double firstCycle = state_->Repeats() ? std::max(0.0, std::floor(from / cycle)) : 0.0;
  const double lastCycle = state_->Repeats() ? std::floor(to / cycle) : 0.0;
  // Gathered first, as an operation run here may add events.
  std::vector<std::function<void(SceneObject&)>> due;
  // With a cycle of 100 and an event at 30, going from 90 to 240 checks cycles 0 to 2 and finds
  // 130 and 230 due.
  for (double k = firstCycle; k <= lastCycle; ++k)
    for (const TimedEvent& event : events_)
      if (const double at = k * cycle + event.at; at > from && at <= to) due.push_back(event.run);
  for (const auto& run : due) run(Object());
}
