// The full-screen fade overlay: its fades, their clock, and replacing one fade with another.
#include "support/EngineFixture.h"

#include "platform/tween/ScreenFader.h"

#include <vector>

namespace {

// Starts fades on the engine's fader, runs a set number of frames and reads the opacity. Fade
// takes the start, the end, the seconds, whether to use unscaled time, and an optional callback;
// the start value shows at once, without waiting for a frame.
class ScreenFaderTest : public EngineFixture {
protected:
  ScreenFader& fader = engine.Facility<ScreenFader>();
};

TEST_F(ScreenFaderTest, FadesInFromFullyCoveredAndCallsBackOnce) {
  int completions = 0;
  fader.Fade(1.0f, 0.0f, 0.5f, false, [&] { ++completions; });
  EXPECT_EQ(fader.Opacity(), 1.0f) << "covered at once, before any frame";
  RunFrames(15);
  EXPECT_NEAR(fader.Opacity(), 0.5f, 1e-5f);
  RunFrames(15);
  EXPECT_EQ(fader.Opacity(), 0.0f);
  EXPECT_EQ(completions, 1);
  RunFrames(30);
  EXPECT_EQ(completions, 1);
}

TEST_F(ScreenFaderTest, UnscaledFadeRunsWhileTheTimeScaleIsZero) {
  engine.Time().SetTimeScale(0.0f);
  fader.Fade(0.0f, 1.0f, 0.5f, true);
  RunFrames(30);
  EXPECT_EQ(fader.Opacity(), 1.0f);
  fader.Fade(1.0f, 0.0f, 0.5f, false);
  RunFrames(30);
  EXPECT_EQ(fader.Opacity(), 1.0f) << "a fade on game time waits for the time scale";
}

TEST_F(ScreenFaderTest, NewFadeReplacesARunningOne) {
  bool firstCompleted = false;
  fader.Fade(1.0f, 0.0f, 1.0f, false, [&] { firstCompleted = true; });
  RunFrames(30);
  fader.Fade(0.2f, 0.6f, 0.5f, false);
  EXPECT_EQ(fader.Opacity(), 0.2f);
  // Goes past frame 60, where the replaced fade would have ended, so a callback it still held
  // would be seen.
  RunFrames(60);
  EXPECT_NEAR(fader.Opacity(), 0.6f, 1e-6f);
  EXPECT_FALSE(firstCompleted) << "a replaced fade never completes";
}

TEST_F(ScreenFaderTest, CompletionMayStartTheNextFade) {
  std::vector<std::int64_t> endedAt;
  fader.Fade(0.0f, 1.0f, 0.5f, false, [&] {
    endedAt.push_back(engine.Time().FrameCount());
    // Begun on frame 30, this fade is half way at 45 and done at 60, so starting it from a
    // callback costs no extra frame.
    fader.Fade(1.0f, 0.0f, 0.5f, false, [&] { endedAt.push_back(engine.Time().FrameCount()); });
  });
  RunFrames(45);
  EXPECT_NEAR(fader.Opacity(), 0.5f, 1e-5f);
  RunFrames(15);
  EXPECT_EQ(fader.Opacity(), 0.0f);
  EXPECT_EQ(endedAt, (std::vector<std::int64_t>{30, 60}));
}

}  // namespace
