// What path movements report and when: points in order, ends of back-and-forth legs, completion,
// updates, and jumps to a point.
#include "platform/path/PathFixture.h"

#include <algorithm>

namespace {

// Starts a movement from inside the frame, as a path follower does.
class Starter : public Component {
public:
  // The flag makes this a single start however many frames follow, so settings must be filled in
  // before the first frame runs. The handle stays in run for the test to question.
  void OnFrame() override {
    if (!started) run = PathTweens::Of(GetEngine()).Start(Object(), settings);
    started = true;
  }
  PathSettings settings;
  PathTweenHandle run;
  bool started = false;
};

const Points kFive = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}};

// Reports are collected as lines in the fixture's journal. Take hands over what has gathered and
// empties it, so each expectation covers only the frames since the Take before it, and a forgotten
// Take shifts the next one.
class PathTweenReportsTest : public PathFixture {};

TEST_F(PathTweenReportsTest, PointsAreReportedInOrderAsTheyAreReached) {
  Start(Straight(kElbow, 5.5f));  // the second point at 10/11 s, the last at 2 s
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 0"})) << "the starting point counts as reached at the start";
  RunFrames(53);  // 54/60 s: not yet at 5 units
  EXPECT_EQ(Take(), Lines{});
  // Frame 54 stands at 54/60 * 5.5 = 4.95 units and frame 55 at 5.04, so the corner at 5 units is
  // passed exactly here.
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 1"}));
  // 1 + 53 + 1 + 65 = 120 frames, the full 2 s.
  RunFrames(65);
  EXPECT_EQ(Take(), (Lines{"point 2", "complete"}));
  RunFrames(10);
  EXPECT_EQ(Take(), Lines{}) << "a complete movement reports no more";
}

TEST_F(PathTweenReportsTest, OneFramePassingSeveralPointsReportsEachInOrder) {
  PathSettings settings = Straight(kFive, 1.0f);
  PathTweenHandle run = Start(settings);
  RunFrames(1);
  // Drops the "point 0" of the first frame, so that the next Take shows the fast frame alone.
  Take();
  run.SetTimeScale(200.0f);  // 200 units/s: over three units a frame
  // 200 / 60 = 3.33 units on top of the 0.02 already covered: points 1 to 3 lie behind, point 4
  // does not. The next frame would overshoot the end and stops at it.
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 1", "point 2", "point 3"}));
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 4", "complete"}));
}

TEST_F(PathTweenReportsTest, UpdatesFollowThePlacementAndTheReportsOfEachFrame) {
  PathSettings settings = Straight(kElbow, 5.5f);
  std::vector<glm::vec3> seen;
  std::vector<bool> completeSeen;
  // Declared ahead of the callback, which captures it by reference. Start fills it in before any
  // frame runs, so the first update already sees the real handle.
  PathTweenHandle run;
  settings.onUpdate = [&] {
    journal.push_back("update");
    seen.push_back(mover.Position());
    completeSeen.push_back(run.IsComplete());
  };
  run = Start(settings);
  RunFrames(120);
  // One update for each frame, so seen[n] belongs to frame n + 1: seen[59] is one second in, and
  // index 118 is the last frame before completion.
  ASSERT_EQ(seen.size(), 120u);
  EXPECT_EQ(journal[0], "point 0");
  EXPECT_EQ(journal[1], "update");
  // The order within the last frame: the point, then the update, then the completion, although the
  // handle counts as complete by the time of the update.
  EXPECT_EQ((Lines(journal.end() - 3, journal.end())), (Lines{"point 2", "update", "complete"}));
  EXPECT_TRUE(Near(seen[59], {3, 0, 4.5f})) << "one second in: 5.5 units along";
  // Exact, since the end is the last point itself and not a value interpolated close to it.
  EXPECT_EQ(seen.back(), kElbow.back());
  EXPECT_TRUE(completeSeen.back()) << "the last update already sees the movement complete";
  EXPECT_FALSE(completeSeen[118]);
}

TEST_F(PathTweenReportsTest, MovementStartedDuringTheFrameBeginsOnItsFirstPoint) {
  // The component starts the movement from its OnFrame, so the movement comes into being while the
  // frame is already under way.
  Starter* starter = mover.AddComponent<Starter>();
  starter->settings = Straight(kElbow, 5.5f);
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 0"}));
  EXPECT_EQ(mover.Position(), kElbow[0]) << "a movement made during the frame has not moved at its first pass";
  EXPECT_TRUE(starter->run.IsInitialized());
  // The frame that started it took no time off the movement, so the full 2 s are still to run: 120
  // more frames, 121 in all.
  RunFrames(120);
  EXPECT_EQ(Take(), (Lines{"point 1", "point 2", "complete"}));
}

TEST_F(PathTweenReportsTest, BackAndForthTurnsAtEachEndAndNeverCompletes) {
  PathSettings settings = Straight({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}}, 1.0f);
  settings.speedBased = false;  // 1 s each way
  settings.backAndForth = true;
  const PathTweenHandle run = Start(settings);
  RunSeconds(1.0);
  EXPECT_EQ(Take(), (Lines{"point 0", "point 1", "point 2", "step"}));
  EXPECT_EQ(mover.Position(), glm::vec3(0, 0, 10));
  // Half a leg back from z = 10 is z = 5, exactly the middle point.
  RunSeconds(0.5);
  EXPECT_EQ(Take(), (Lines{"point 1"})) << "the way back passes the points in reverse";
  RunSeconds(0.5);
  EXPECT_EQ(Take(), (Lines{"point 0", "step"}));
  EXPECT_EQ(mover.Position(), glm::vec3(0, 0, 0)) << "back at the start after two legs";
  // The end of the second leg is also the start of the third, so the fraction is 0 here and not 1.
  EXPECT_EQ(run.ElapsedFraction(), 0.0f);
  // Ten more legs of 1 s. The Take above emptied the journal, so the count below covers these legs
  // alone.
  RunSeconds(10.0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "step"), 10);
  EXPECT_TRUE(run.IsActive());
  EXPECT_FALSE(run.IsComplete());
}

// 150 / 60 = 2.5 legs pass in one frame. Both turns must be reported, each after the point at that
// end, and the remaining half leg must still be applied to the position. The point at a turn is
// reported once, not once for each leg that meets there.
TEST_F(PathTweenReportsTest, BackAndForthFasterThanAFrameReportsEveryLeg) {
  PathSettings settings = Straight({{0, 0, 0}, {0, 0, 1}}, 1.0f);
  settings.speedBased = false;
  settings.backAndForth = true;
  PathTweenHandle run = Start(settings);
  run.SetTimeScale(150.0f);  // 2.5 legs per frame
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 0", "point 1", "step", "point 0", "step"}));
  EXPECT_TRUE(Near(mover.Position(), {0, 0, 0.5f})) << "halfway out on the third leg";
}

TEST_F(PathTweenReportsTest, ClosedLoopReportsItsClosingPointLast) {
  PathSettings settings = Straight({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, 100.0f);
  // Closing adds a segment back to the start, whose end is reported as point 3, one past the last
  // given index. The loop is 1 + 1 + 1.41 = 3.41 units long, which at 100 units per second ends
  // within the third frame.
  settings.closeLoop = true;
  Start(settings);
  RunFrames(3);
  EXPECT_EQ(Take(), (Lines{"point 0", "point 1", "point 2", "point 3", "complete"}));
  EXPECT_TRUE(Near(mover.Position(), {0, 0, 0}));
}

TEST_F(PathTweenReportsTest, GoToWaypointJumpsThereAndPlays) {
  PathTweenHandle run = Start(Straight(kFive, 1.0f));
  // Paused first to show that the jump also sets the movement playing again.
  run.Pause();
  run.GoToWaypoint(3);
  EXPECT_TRUE(Near(mover.Position(), kFive[3])) << "the jump places the object at once";
  EXPECT_FALSE(run.IsPaused());
  // Point 3 lies 3 of 4 units along, and without an easing the time fraction equals the distance
  // fraction.
  EXPECT_FLOAT_EQ(run.ElapsedFraction(), 0.75f);
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 3"})) << "the point jumped to is reached; those before it are not";
  RunSeconds(1.0);
  EXPECT_EQ(Take(), (Lines{"point 4", "complete"}));
}

TEST_F(PathTweenReportsTest, GoToWaypointFindsThePointUnderAnEasing) {
  PathSettings settings = Straight(kFive, 1.0f);
  settings.easing = Ease::InOutCubic;
  PathTweenHandle run = Start(settings);
  // Point 1 lies a quarter of the way along, but InOutCubic (4t³ in its first half) gets there at
  // t = 0.397, about 1.59 s of 4. The jump has to turn the distance back into a time, hence the
  // tolerance given below.
  run.GoToWaypoint(1);
  EXPECT_TRUE(Near(mover.Position(), kFive[1], 1e-3f));
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"point 1"}));
  run.GoToWaypoint(99);
  EXPECT_TRUE(Near(mover.Position(), kFive[4])) << "a point past the end is the last point";
}

TEST_F(PathTweenReportsTest, InitializePlacesWithoutReportingOrPlaying) {
  // Somewhere off the path, so that the placement by Initialize shows.
  mover.SetPosition({7, 7, 7});
  PathTweenHandle run = Start(Straight(kElbow, 5.5f));
  run.Pause();
  EXPECT_FALSE(run.IsInitialized());
  run.Initialize();
  EXPECT_TRUE(run.IsInitialized());
  EXPECT_EQ(mover.Position(), kElbow[0]);
  // Ten paused frames: not even the starting point is reported, though the object already stands
  // on it.
  RunFrames(10);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_TRUE(run.IsPaused());
  EXPECT_EQ(run.ElapsedFraction(), 0.0f);
}

}  // namespace
