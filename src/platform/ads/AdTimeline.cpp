/*
 * Keeps pending steps in a map keyed by due time and a running number, so steps due at the same
 * tick stay separate and in order.
 */
#include "platform/ads/AdTimeline.h"

#include <vector>

AdTimeline::AdTimeline(Ticks start) : now_(start) {}

void AdTimeline::After(double seconds, std::function<void()> step) {
  std::lock_guard lock(mutex_);
  steps_.emplace(std::make_pair(now_.load() + SecondsToTicks(seconds), asked_++), std::move(step));
}

void AdTimeline::MoveTo(Ticks now) {
  std::lock_guard lock(mutex_);
  if (now > now_.load()) now_.store(now);
}

void AdTimeline::RunDue() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    auto end = steps_.begin();
    // Keys sort by time, so the first step not yet due ends the scan.
    while (end != steps_.end() && end->first.first <= now_.load()) {
      due.push_back(std::move(end->second));
      ++end;
    }
    steps_.erase(steps_.begin(), end);
  }
  // Run outside the lock: a step asks for later steps.
  for (auto& step : due) step();
}
