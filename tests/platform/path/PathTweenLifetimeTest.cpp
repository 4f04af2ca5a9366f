// How path movements end: killed (also from their own callbacks), replaced from inside a callback,
// and with their object; and what handles do afterwards.
#include "platform/path/PathFixture.h"

#include <memory>

namespace {

// The points lie one unit apart from the origin, so the point's number is also its distance along
// the path, and 4 is the whole length.
const Points kFive = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}};

class PathTweenLifetimeTest : public PathFixture {};

TEST_F(PathTweenLifetimeTest, KillFromItsOwnCallbackStopsEverythingAfterIt) {
  PathSettings settings = Straight(kFive, 1.0f);
  // The handle is declared before the callbacks that capture it by reference and is filled in by
  // Start. It has to outlive the frames in which they run.
  PathTweenHandle run;
  settings.onWaypoint = [&](int point) {
    journal.push_back("point " + std::to_string(point));
    if (point == 2) run.Kill();
  };
  settings.onUpdate = [&] { journal.push_back("update"); };
  run = Start(settings);
  // At speed 1 and 60 frames a second, a scale of 240 covers 4 units in a frame. Everything would
  // be reported at once, which makes the kill at point 2 cut off real work.
  run.SetTimeScale(240.0f);  // the whole path in one frame
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 0", "point 1", "point 2"})) << "no points, update or completion after the kill";
  EXPECT_FALSE(run.IsActive());
  EXPECT_FALSE(run.IsComplete());
  RunFrames(5);
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(PathTweenLifetimeTest, CallbackMayReplaceItsMovementOnTheSameObject) {
  // A follower that rebuilds its movement whenever one ends, three times over.
  PathTweenHandle run;
  int builds = 0;
  // The function captures itself by reference so that the completion callback can call it again;
  // it must stay in scope while frames run.
  std::function<void()> build = [&] {
    PathSettings settings = Straight({{0, 0, 0}, {0, 0, 1}}, 60.0f);  // one frame long
    settings.onComplete = [&] {
      journal.push_back("complete");
      run.Kill();
      run = PathTweenHandle();  // drops the last handle on the movement running this callback
      // The counter reaches 1, 2 and 3 at the three completions, and the third does not build
      // again. The new movement is started while the old one's callback is still on the stack, so
      // its captures must stay alive until it returns.
      if (++builds < 3) build();
    };
    run = Start(settings);
  };
  build();
  RunFrames(10);
  EXPECT_EQ(Take(), (Lines{"point 0", "point 1", "complete", "point 0", "point 1", "complete", "point 0", "point 1",
                           "complete"}));
}

// A pause lets the current frame finish: the mover has gone 2.5 units, so point 2 is still
// reported after the pause at point 1. After Play the next 2.5 units run past the end at 4, giving
// points 3 and 4 and the completion.
TEST_F(PathTweenLifetimeTest, PauseInsideACallbackTakesEffectFromTheNextFrame) {
  PathSettings settings = Straight(kFive, 1.0f);
  PathTweenHandle run;
  settings.onWaypoint = [&](int point) {
    journal.push_back("point " + std::to_string(point));
    if (point == 1) run.Pause();
  };
  run = Start(settings);
  run.SetTimeScale(150.0f);  // 2.5 units a frame
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 0", "point 1", "point 2"})) << "points already passed this frame still count";
  RunFrames(3);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_TRUE(Near(mover.Position(), {0, 0, 2.5f}));
  run.Play();
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 3", "point 4", "complete"}));
}

TEST_F(PathTweenLifetimeTest, SeekInsideACallbackDropsTheRestOfThatFrame) {
  PathSettings settings = Straight(kFive, 1.0f);
  PathTweenHandle run;
  bool jumped = false;
  settings.onWaypoint = [&](int point) {
    journal.push_back("point " + std::to_string(point));
    // Without the flag the jump would repeat every time point 1 is reached, and the path would
    // never get past it.
    if (point == 1 && !jumped) {
      jumped = true;
      run.Seek(0.0);
    }
  };
  run = Start(settings);
  run.SetTimeScale(150.0f);
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 0", "point 1"}));
  // Unlike a pause, the seek wins over the frame's own movement: the mover stays at the start
  // instead of being placed at 2.5.
  EXPECT_EQ(mover.Position(), glm::vec3(0.0f));
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 0", "point 1", "point 2"})) << "the path is run again from its start";
}

TEST_F(PathTweenLifetimeTest, MovementEndsSilentlyWithItsObject) {
  PathSettings settings = Straight(kFive, 1.0f);
  settings.onUpdate = [this] { journal.push_back("update"); };
  const PathTweenHandle run = Start(settings);
  // Half a second covers 0.5 of the 4 units, so the movement is well short of its end when the
  // object is destroyed.
  RunFrames(30);
  Take();
  engine.Destroy(&mover);
  RunFrames(1);  // the object goes at the end of this frame
  Take();
  // Five seconds would be enough to finish the path, so a movement that outlived its object would
  // have reported by now.
  RunSeconds(5.0);
  EXPECT_EQ(Take(), Lines{}) << "no reports once the object is gone";
  EXPECT_FALSE(run.IsActive());
  EXPECT_FALSE(run.IsComplete());
  EXPECT_EQ(run.Length(), 4.0f) << "a stale handle still answers what the movement was";
}

TEST_F(PathTweenLifetimeTest, ObjectDestroyedByItsOwnCallbackIsLeftAlone) {
  PathSettings settings = Straight(kFive, 1.0f);
  settings.onWaypoint = [this](int point) {
    journal.push_back("point " + std::to_string(point));
    if (point == 1) engine.Destroy(&mover);
  };
  const PathTweenHandle run = Start(settings);
  RunSeconds(5.0);
  EXPECT_EQ(Take(), (Lines{"point 0", "point 1"}));
  EXPECT_FALSE(run.IsActive());
}

TEST_F(PathTweenLifetimeTest, StaleHandlesDoNothing) {
  // At 1000 units a second one frame covers about 16.7 units, more than the path's 11, so the
  // movement is complete after a single frame.
  PathTweenHandle run = Start(Straight(kElbow, 1000.0f));
  RunFrames(1);
  ASSERT_TRUE(run.IsComplete());
  const glm::vec3 end = mover.Position();
  run.Play();
  run.Seek(0.0);
  run.GoToWaypoint(0);
  run.Initialize();
  run.Kill();
  EXPECT_EQ(mover.Position(), end);
  EXPECT_TRUE(run.IsComplete()) << "a kill after completion leaves it complete";

  // A handle that never had a movement answers with false, zero and empty lists, so callers need
  // no check before asking.
  const PathTweenHandle empty;
  EXPECT_FALSE(empty.IsActive());
  EXPECT_EQ(empty.ElapsedFraction(), 0.0f);
  EXPECT_TRUE(empty.SegmentLengths().empty());
}

TEST_F(PathTweenLifetimeTest, EndedMovementLetsGoOfItsCallbacks) {
  auto token = std::make_shared<int>(0);
  PathSettings settings = Straight(kElbow, 1.0f);
  settings.onUpdate = [token] {};
  // Moving the settings in leaves no copy of the callback behind in the test. That makes the count
  // 2: the test's own token and the one captured by the running movement.
  PathTweenHandle run = Start(std::move(settings));
  RunFrames(1);
  ASSERT_EQ(token.use_count(), 2);
  run.Kill();
  // The callbacks are not dropped inside Kill, which may be called from one of them; a frame has
  // to pass before the count falls to 1.
  RunFrames(1);
  EXPECT_EQ(token.use_count(), 1) << "expected the killed movement's callbacks to be released after the pass";
}

}  // namespace
