// When path movements end, how their time runs (pause, time scales, easing), and jumps in time.
#include "platform/path/PathFixture.h"

namespace {

// The cases assume 60 frames a second: a time of t seconds must end on frame t * 60, neither one
// early nor one late.
class PathTweenTimingTest : public PathFixture {
protected:
  // Frames until the movement reports completion, or -1 within `limit`.
  int FramesToComplete(int limit = 1000) {
    for (int frame = 1; frame <= limit; ++frame) {
      RunFrames(1);
      // Looks at the last line without taking it. A "complete" left by an earlier movement does
      // not end the count early, because the new movement adds its "point 0" in the first frame.
      if (!journal.empty() && journal.back() == "complete") return frame;
    }
    return -1;
  }
};

// The path is 11 units long: 11 / 5.5 = 2 s or 120 frames, and 11 / 20 = 0.55 s or 33 frames. The
// frame is checked exactly, so the summed frame times must not miss the end by a rounding.
TEST_F(PathTweenTimingTest, EndsOnTheFrameItsTimeIsUp) {
  const struct {
    const char* name;
    bool speedBased;
    float speedOrDuration;
    int frames;
  } cases[] = {
      {"11 units at 5.5 per second", true, 5.5f, 120},
      {"11 units at 20 per second", true, 20.0f, 33},
      {"a duration of 1.5 s", false, 1.5f, 90},
  };
  for (const auto& c : cases) {
    PathSettings settings = Straight(kElbow, c.speedOrDuration);
    // Decides how the number given to Straight is read: as units per second, or as the seconds for
    // the whole path.
    settings.speedBased = c.speedBased;
    const PathTweenHandle run = Start(settings);
    EXPECT_NEAR(run.Duration(), c.frames / 60.0, 1e-9) << c.name;
    const int frames = FramesToComplete();
    EXPECT_EQ(frames, c.frames) << c.name << ": expected completion on frame " << c.frames << ", got " << frames;
    EXPECT_TRUE(run.IsComplete()) << c.name;
    EXPECT_FALSE(run.IsActive()) << c.name;
    EXPECT_EQ(run.ElapsedFraction(), 1.0f) << c.name;
    EXPECT_EQ(mover.Position(), kElbow.back()) << c.name << ": a complete movement stands on its last point";
    Take();
  }
}

TEST_F(PathTweenTimingTest, PausedMovementHoldsStillAndResumesWhereItWas) {
  PathTweenHandle run = Start(Straight(kElbow, 5.5f));  // 2 s
  RunFrames(30);
  run.Pause();
  const glm::vec3 held = mover.Position();
  RunFrames(100);
  EXPECT_TRUE(run.IsPaused());
  EXPECT_EQ(mover.Position(), held) << "a paused movement holds still";
  // 30 of 120 frames are a quarter. The 100 paused frames add nothing, which leaves 90 to go.
  EXPECT_EQ(run.ElapsedFraction(), 0.25f);
  run.Play();
  EXPECT_EQ(FramesToComplete(), 90) << "the paused time is not counted";
}

TEST_F(PathTweenTimingTest, TimeScalesOfTheMovementAndOfTheGameMultiply) {
  PathTweenHandle run = Start(Straight(kElbow, 5.5f));  // 2 s
  run.SetTimeScale(2.0f);
  // 2 * 0.5 = 1, so the movement takes its plain 2 s. The handle still reports its own factor of
  // 2, not the product.
  engine.Time().SetTimeScale(0.5f);
  EXPECT_EQ(FramesToComplete(), 120);
  EXPECT_EQ(run.TimeScale(), 2.0f);

  run = Start(Straight(kElbow, 5.5f));
  // Set after the start and still in effect: with 4 * 1 the 2 s pass in half a second, 30 frames.
  engine.Time().SetTimeScale(1.0f);
  run.SetTimeScale(4.0f);
  EXPECT_EQ(FramesToComplete(), 30);
}

TEST_F(PathTweenTimingTest, SeekJumpsInTimeAndReportsOnlyWhatIsAhead) {
  PathTweenHandle run = Start(Straight({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}}, 1.0f));  // 4 s
  // 2.5 of 4 s. Points 0 to 2 now lie behind and go unreported; the second run below reaches 3.5 s
  // and passes point 3 alone.
  run.Seek(2.5);
  EXPECT_EQ(run.ElapsedFraction(), 0.625f);
  EXPECT_TRUE(Near(mover.Position(), {0, 0, 2.5f})) << "a seek places the object at once";
  EXPECT_EQ(Take(), Lines{}) << "reports come from the frame, not the seek";
  RunSeconds(1.0);
  EXPECT_EQ(Take(), (Lines{"point 3"}));
  run.Seek(0.0);
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 0"})) << "seeking back passes the points again";
  // Past the 4 s of the movement, so it ends up at the last point. The next frame reports that
  // point and the completion.
  run.Seek(100.0);
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 4", "complete"})) << "seeking to the end skips the points between";
}

TEST_F(PathTweenTimingTest, EasingShapesProgressAlongThePath) {
  PathSettings settings = Straight({{0, 0, 0}, {0, 0, 8}}, 1.0f);  // 8 s
  // InQuad squares the time fraction: 0.5² = 0.25, and a quarter of 8 units is 2.
  settings.easing = Ease::InQuad;
  Start(settings);
  RunSeconds(4.0);
  EXPECT_TRUE(Near(mover.Position(), {0, 0, 2})) << "half the time, a quarter of the way";

  settings = Straight({{0, 0, 0}, {0, 0, 8}}, 1.0f);
  // Rises straight to 1 by half the time and stays there. At 2 of 8 s it is read at 0.25 and gives
  // 0.5, which is 4 units.
  settings.easing = Curve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}, Curve::Interpolation::Linear);
  Start(settings);
  RunSeconds(2.0);
  EXPECT_TRUE(Near(mover.Position(), {0, 0, 4})) << "a custom curve: a quarter of the time, half the way";
}

TEST_F(PathTweenTimingTest, NoPointsBuildNothing) {
  // Start still returns a handle that can be asked: inactive, with a duration of 0. Not even a
  // completion is reported, unlike for a path of one point.
  const PathTweenHandle run = Start(Straight({}, 1.0f));
  RunFrames(2);
  EXPECT_FALSE(run.IsActive());
  EXPECT_EQ(run.Duration(), 0.0);
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(PathTweenTimingTest, PathWithoutLengthCompletesAtOnce) {
  // A single point has no length, so the duration is 0 whatever the speed. Being both the first
  // and the last point, it is reported once.
  Start(Straight({{1, 1, 1}}, 5.0f));
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 0", "complete"}));
  EXPECT_EQ(mover.Position(), glm::vec3(1, 1, 1));
}

}  // namespace
