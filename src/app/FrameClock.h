#pragma once
// How long each frame lasts. In a window, the real time since the previous frame began (the first
// frame has none to measure from: it takes 1/60 s), with the frame times kept for the log at the end.
// Without a window, exactly 1/60 s of game time a frame.
#include "platform/time/GameTime.h"

#include <chrono>
#include <cstdint>

class FrameClock {
public:
  explicit FrameClock(bool realTime) : realTime_(realTime) {}

  // At the start of a frame's work: the frame's length.
  Ticks BeginFrame();
  // Once the frame has been shown.
  void EndFrame();
  // The frames' count, their average length and how much of it was work; nothing without a window.
  void LogFrameTimes() const;

private:
  using Clock = std::chrono::steady_clock;

  bool realTime_;
  std::int64_t frames_ = 0;
  Clock::time_point began_{};
  Clock::time_point frameStart_{};
  Clock::duration working_{0};
};
