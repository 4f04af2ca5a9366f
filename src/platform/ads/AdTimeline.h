#pragma once
// The simulated ad networks' clock: the game's unscaled time, handed over by the main thread in each
// frame. Loads and shown ads move on by steps due at a time on this clock; each frame runs the steps
// that have fallen due, in time order, on the main thread. So a headless run, whose frames race ahead
// of the wall clock, sees the same ad timing every time.
#include "platform/time/GameTime.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

class AdTimeline {
public:
  explicit AdTimeline(Ticks start);

  Ticks Now() const { return now_.load(); }
  double NowSeconds() const { return TicksToSeconds(Now()); }

  // Safe from any thread. The step runs at the first run once the clock has reached now + seconds.
  void After(double seconds, std::function<void()> step);

  // Moves the clock on to `now` (never back).
  void MoveTo(Ticks now);
  // Runs the steps due by now, earliest first (equal times in the order they were asked for). Steps
  // asked for meanwhile wait for the next run, even if due.
  void RunDue();

private:
  std::atomic<Ticks> now_;
  std::mutex mutex_;
  std::map<std::pair<Ticks, std::uint64_t>, std::function<void()>> steps_;
  std::uint64_t asked_ = 0;
};
