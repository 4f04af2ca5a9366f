#pragma once
// Game time and unscaled time for one engine.
//
// Time is counted in integer ticks of 1/60,000,000 s, not in summed floats: a headless frame (1/60 s),
// the physics step (0.02 s) and every decimal wait down to a microsecond are whole tick counts, so a
// 0.5 s wait wakes on exactly the 30th headless frame instead of one frame late.
#include <cstdint>

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 60'000'000;
inline constexpr Ticks kHeadlessFrameTicks = kTicksPerSecond / 60;
inline constexpr Ticks kFixedStepTicks = kTicksPerSecond / 50;
// A longer frame (a stall, a dragged window) counts as this long, so the game never leaps.
inline constexpr Ticks kMaxFrameTicks = kTicksPerSecond / 10;
// Physics catches up at most this many steps per frame; the rest of the backlog is dropped.
inline constexpr int kMaxFixedStepsPerFrame = 5;

Ticks SecondsToTicks(double seconds);
double TicksToSeconds(Ticks ticks);

class GameTime {
public:
  // Game time: advances by frame time x time scale.
  Ticks NowTicks() const { return gameTicks_; }
  double Now() const { return TicksToSeconds(gameTicks_); }
  double DeltaTime() const { return TicksToSeconds(gameDeltaTicks_); }
  // Unscaled time: ignores the time scale (fades on a frozen page, real-time waits).
  Ticks UnscaledNowTicks() const { return unscaledTicks_; }
  double UnscaledNow() const { return TicksToSeconds(unscaledTicks_); }
  double UnscaledDeltaTime() const { return TicksToSeconds(unscaledDeltaTicks_); }
  double FixedDeltaTime() const { return TicksToSeconds(kFixedStepTicks); }
  std::int64_t FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  // Negative scales are taken as 0: time never runs backwards.
  void SetTimeScale(float scale);

  // A hit-stop: the next `frames` frames add no game time, whatever the time scale, which stays as it
  // is (a page that freezes the game meanwhile keeps it frozen). A longer hold asked for during one
  // replaces what is left of it; a shorter one leaves it.
  void HoldFrames(int frames);
  int HeldFrames() const { return heldFrames_; }

  // Starts a frame that lasted `realTicks` of wall-clock (or headless) time; returns how many fixed
  // physics steps the frame owes.
  int BeginFrame(Ticks realTicks);

private:
  Ticks gameTicks_ = 0;
  Ticks unscaledTicks_ = 0;
  Ticks gameDeltaTicks_ = 0;
  Ticks unscaledDeltaTicks_ = 0;
  Ticks fixedBacklog_ = 0;
  float timeScale_ = 1.0f;
  int heldFrames_ = 0;
  std::int64_t frameCount_ = 0;
};
