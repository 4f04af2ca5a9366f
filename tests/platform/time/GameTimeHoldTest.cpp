// The hit-stop: held frames add no game time and owe no physics steps, while unscaled time and the
// time scale go on as they were.
#include "platform/time/GameTime.h"

#include <gtest/gtest.h>

namespace {

TEST(GameTimeHoldTest, HeldFramesStandStillAndTimeGoesOnAfterThem) {
  struct Case {
    const char* name;
    float timeScale;
    int hold;
    // Asked for after the first held frame, while the first hold is still running.
    int holdAgainAfterOne;  // 0: no second hold
    int stillFrames;
  };
  // A second hold does not add to the first; the longer remainder counts. Of 2 frames, 1 is left
  // when 4 more are asked for, giving 1 + 4 = 5. Of 4 frames, 3 are left when 1 is asked for,
  // giving 1 + 3 = 4.
  const Case cases[] = {
      {"three frames", 1.0f, 3, 0, 3},
      {"a longer hold asked for during one", 1.0f, 2, 4, 5},
      {"a shorter hold asked for during one", 1.0f, 4, 1, 4},
      {"at half speed", 0.5f, 2, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameTime time;
    time.SetTimeScale(c.timeScale);
    time.BeginFrame(kHeadlessFrameTicks);
    const Ticks before = time.NowTicks();
    time.HoldFrames(c.hold);
    int still = 0;
    // Ten frames outlast the longest standstill of 5, so game time has room to move again.
    for (int frame = 0; frame < 10; ++frame) {
      const Ticks at = time.NowTicks();
      const int steps = time.BeginFrame(kHeadlessFrameTicks);
      if (frame == 0 && c.holdAgainAfterOne > 0) time.HoldFrames(c.holdAgainAfterOne);
      if (time.NowTicks() == at) {
        ++still;
        EXPECT_EQ(steps, 0) << "expected no physics step in a held frame " << frame;
        EXPECT_EQ(time.DeltaTime(), 0.0);
      }
    }
    EXPECT_EQ(still, c.stillFrames);
    EXPECT_EQ(time.TimeScale(), c.timeScale) << "expected the time scale untouched";
    EXPECT_GT(time.NowTicks(), before) << "expected game time to go on after the hold";
    // One frame before the hold and ten in the loop make 11.
    EXPECT_EQ(time.UnscaledNowTicks(), 11 * kHeadlessFrameTicks) << "expected unscaled time never held";
  }
}

TEST(GameTimeHoldTest, AFrozenGameStaysFrozenAfterTheHold) {
  GameTime time;
  time.HoldFrames(2);
  // Set during the hold: two frames are held, and the two after them must stand still through the
  // scale of 0 alone.
  time.SetTimeScale(0.0f);
  for (int frame = 0; frame < 4; ++frame) time.BeginFrame(kHeadlessFrameTicks);
  EXPECT_EQ(time.NowTicks(), 0);
  EXPECT_EQ(time.TimeScale(), 0.0f);
}

}  // namespace
