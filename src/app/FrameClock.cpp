/*
 * Times frames on a steady clock between paired BeginFrame and EndFrame calls, and averages them
 * for the log.
 */
#include "app/FrameClock.h"

#include <spdlog/spdlog.h>

namespace {
double Milliseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}
}  // namespace

Ticks FrameClock::BeginFrame() {
  if (!realTime_) return kHeadlessFrameTicks;
  const Clock::time_point now = Clock::now();
  // The count grows in EndFrame, so a frame is the first until one has ended.
  const bool first = frames_ == 0;
  if (first) began_ = now;
  const Ticks length =
      first ? kHeadlessFrameTicks : SecondsToTicks(std::chrono::duration<double>(now - frameStart_).count());
  frameStart_ = now;
  return length;
}

void FrameClock::EndFrame() {
  if (!realTime_) return;
  ++frames_;
  // Time between EndFrame and the next BeginFrame is left out here, though it counts towards the
  // frame's length.
  working_ += Clock::now() - frameStart_;
}

void FrameClock::LogFrameTimes() const {
  if (!realTime_ || frames_ == 0) return;
  const Clock::duration total = Clock::now() - began_;
  spdlog::info("{} frames in {:.1f} s: {:.2f} ms a frame on average, {:.2f} ms of it drawing and thinking", frames_,
               std::chrono::duration<double>(total).count(), Milliseconds(total) / static_cast<double>(frames_),
               Milliseconds(working_) / static_cast<double>(frames_));
}
