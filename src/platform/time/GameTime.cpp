/*
 * Turns each frame's real duration into clamped, scaled ticks and a number of physics steps to
 * run. BeginFrame advances both clocks, except that a held frame moves only the unscaled one.
 */
#include "platform/time/GameTime.h"

#include <algorithm>
#include <cmath>

Ticks SecondsToTicks(double seconds) {
  return static_cast<Ticks>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

double TicksToSeconds(Ticks ticks) { return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond); }

// NaN and infinite scales fall back to normal speed.
void GameTime::SetTimeScale(float scale) { timeScale_ = std::isfinite(scale) ? std::max(0.0f, scale) : 1.0f; }

void GameTime::HoldFrames(int frames) { heldFrames_ = std::max(heldFrames_, frames); }

int GameTime::BeginFrame(Ticks realTicks) {
  const Ticks frame = std::clamp<Ticks>(realTicks, 0, kMaxFrameTicks);
  ++frameCount_;
  unscaledDeltaTicks_ = frame;
  unscaledTicks_ += frame;
  if (heldFrames_ > 0) {
    --heldFrames_;
    gameDeltaTicks_ = 0;
  } else {
    gameDeltaTicks_ =
        timeScale_ == 1.0f ? frame : static_cast<Ticks>(std::llround(static_cast<double>(frame) * timeScale_));
  }
  gameTicks_ += gameDeltaTicks_;

  fixedBacklog_ += gameDeltaTicks_;
  // At 1,000,000 ticks a frame, the first frame owes no step; the second reaches 2,000,000, runs
  // one and keeps 800,000.
  const int owed = static_cast<int>(fixedBacklog_ / kFixedStepTicks);
  const int steps = std::min(owed, kMaxFixedStepsPerFrame);
  fixedBacklog_ =
      owed > kMaxFixedStepsPerFrame ? fixedBacklog_ % kFixedStepTicks : fixedBacklog_ - steps * kFixedStepTicks;
  return steps;
}
