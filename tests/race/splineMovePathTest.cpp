// How a follower travels its path: waypoint events, the end of the path by loop type, the approach,
// waypoint rotation, speed changes, reversing, resetting and switching paths.
#include "race/FollowerFixture.h"

#include "platform/os/Random.h"

#include <algorithm>
#include <set>

namespace {

using Waypoints = std::vector<int>;

// Runs a follower along short paths for a fixed time and compares where it stands, which waypoint
// events it raised and which way it faces with values worked out from length and speed. MakeReady
// builds a path and a follower and lets the first frames pass; a test then sets the options and
// calls StartMove, which reads them. RecordEvents makes the waypoint events append to the
// fixture's shared journal, so tests that loop over cases clear it before each start. Most checks
// read z, because the straight paths run along it.
class SplineMovePathTest : public FollowerFixture {
protected:
  // A follower on the straight path, its first frame behind it.
  splineMove* MakeReady(const std::vector<glm::vec3>& points = kStraight, float speed = 10.0f) {
    splineMove* follower = MakeFollower("Mover", MakePath("Path", points), speed);
    follower->isPlayerPath = false;
    RunFrames(2);
    return follower;
  }

  static float Z(const splineMove* follower) { return follower->Object().Position().z; }
};

// The start point is a waypoint index in both directions: reverse from 1 goes to 1 and then 0.
// With the start point at 0, reverse begins at the last waypoint, hence 3, 2, 1, 0.
TEST_F(SplineMovePathTest, WaypointEventsAreRaisedInTravelOrder) {
  struct Case {
    bool reverse;
    int startPoint;
    Waypoints expected;
  };
  for (const Case& c :
       {Case{false, 0, {0, 1, 2, 3}}, Case{true, 0, {3, 2, 1, 0}}, Case{false, 2, {2, 3}}, Case{true, 1, {1, 0}}}) {
    SCOPED_TRACE(::testing::Message() << "reverse " << c.reverse << ", start " << c.startPoint);
    splineMove* follower = MakeReady();
    RecordEvents(follower, 4);
    // The journal is shared by the followers of all cases, so the previous case's entries have to
    // go first.
    raised.clear();
    follower->reverse = c.reverse;
    follower->startPoint = c.startPoint;
    follower->StartMove();
    // The whole path is 30 units, 3 s at 10 units per second, so the longest case has ended by
    // now.
    RunSeconds(3.5);
    EXPECT_EQ(raised, c.expected);
    EXPECT_EQ(follower->currentPoint, c.expected.back());
    EXPECT_EQ(follower->startPoint, 0) << "expected the start point used up";
  }
}

// Covers both kinds of missing event: entry 0 is null, and entries 2 and 3 do not exist until
// StartMove fills the list up to the path's four waypoints. Waypoint 1 alone is reported, yet the
// follower still counts its way to waypoint 3.
TEST_F(SplineMovePathTest, WaypointsWithoutAnEventRaiseNothing) {
  splineMove* follower = MakeReady();
  RecordEvents(follower, 2);
  follower->events[0] = nullptr;
  follower->StartMove();
  EXPECT_EQ(follower->events.size(), 4u) << "expected an entry per waypoint";
  RunSeconds(3.5);
  EXPECT_EQ(raised, Waypoints{1});
  EXPECT_EQ(follower->currentPoint, 3);
}

TEST_F(SplineMovePathTest, PathEndByLoopType) {
  using Loop = splineMove::LoopType;
  // After 4.5 s two passes are done and a third is a quarter through. The loop types differ in how
  // they treat an end: loop starts again from waypoint 0, pingPong begins a new pass that raises
  // the turning point a second time (2, 2 and 0, 0), and yoyo turns within one movement and raises
  // it once.
  struct Case {
    Loop loop;
    double seconds;
    Waypoints expected;
  };
  // Three waypoints 10 apart at 10 units per second: 2 s a pass.
  for (const Case& c : {Case{Loop::loop, 4.5, {0, 1, 2, 0, 1, 2, 0}}, Case{Loop::pingPong, 4.5, {0, 1, 2, 2, 1, 0, 0}},
                        Case{Loop::yoyo, 4.5, {0, 1, 2, 1, 0}}}) {
    SCOPED_TRACE(::testing::Message() << "loop type " << static_cast<int>(c.loop));
    splineMove* follower = MakeReady({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    RecordEvents(follower, 3);
    raised.clear();
    follower->loopType = c.loop;
    follower->StartMove();
    RunSeconds(c.seconds);
    EXPECT_EQ(raised, c.expected);
    EXPECT_FALSE(follower->tween.IsComplete()) << "expected the follower still moving";
    // Endless: it would go on raising into the next case's journal.
    follower->Stop();
  }
}

// A pass over 20 units takes 2 s. At 2.5 s the follower is 0.5 s into the way back, at 20 - 5 =
// 15; at 4.5 s it is 0.5 s into the third pass, at 5. The reverse flag is live state that changes
// with each turn, not just the setting it was started with.
TEST_F(SplineMovePathTest, PingPongAndYoyoTurnTheDirectionAtEachEnd) {
  for (auto loop : {splineMove::LoopType::pingPong, splineMove::LoopType::yoyo}) {
    SCOPED_TRACE(::testing::Message() << "loop type " << static_cast<int>(loop));
    splineMove* follower = MakeReady({{0, 0, 0}, {0, 0, 20}});
    follower->loopType = loop;
    follower->StartMove();
    RunSeconds(2.5);
    EXPECT_TRUE(follower->reverse) << "expected reverse after the first end";
    EXPECT_NEAR(Z(follower), 15.0f, 0.05f) << "expected it on its way back";
    RunSeconds(2.0);
    EXPECT_FALSE(follower->reverse) << "expected forward again after the second end";
    EXPECT_NEAR(Z(follower), 5.0f, 0.05f);
  }
}

TEST_F(SplineMovePathTest, RandomLoopVisitsEveryWaypointPerRoundAndRepeatsWithTheSeed) {
  // No two points are more than 8.3 apart, so a round of four legs takes at most about 33 units.
  // The 10 s run at 20 units per second covers 200, well over the three rounds asked for below.
  const std::vector<glm::vec3> points{{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}, {2, 0, 8}};
  std::vector<Waypoints> runs;
  for (int run = 0; run < 2; ++run) {
    // Seeded again for each run, as the second must draw the same numbers as the first.
    Random::Seed(7);
    splineMove* follower = MakeReady(points, 20.0f);
    follower->loopType = splineMove::LoopType::random;
    RecordEvents(follower, 5);
    raised.clear();
    follower->StartMove();
    RunSeconds(10.0);
    // A follower still looping would write into the next run's journal and draw from the same
    // random numbers, and the two runs would differ.
    follower->Stop();
    runs.push_back(raised);
  }
  const Waypoints& events = runs[0];
  EXPECT_EQ(runs[1], events) << "expected a seeded run to shuffle the same way";
  // With five waypoints and the last one left to the next round, a round gives four events, so
  // three rounds give 12.
  ASSERT_GE(events.size(), 12u) << "expected at least three rounds";
  EXPECT_EQ(events.front(), 0) << "expected the first round to begin where the follower stands";
  EXPECT_TRUE(std::adjacent_find(events.begin(), events.end()) == events.end())
      << "expected no waypoint raised twice in a row (a round's end is the next one's start)";
  // Each round raises every waypoint but its last, which opens the next round.
  for (std::size_t round = 0; round + 4 <= events.size(); round += 4) {
    const std::set<int> distinct(events.begin() + static_cast<long>(round),
                                 events.begin() + static_cast<long>(round) + 4);
    EXPECT_EQ(distinct.size(), 4u) << "expected four different waypoints in round " << round / 4;
  }
}

// The approach from x = -10 is 10 units, 1 s at this speed, and the path takes 3 s more, so the
// 4.5 s in all cover both. Events start with waypoint 0 once the approach is over.
TEST_F(SplineMovePathTest, MoveToPathApproachesTheStartThenFollowsTheWholePath) {
  splineMove* follower = MakeReady();
  follower->Object().SetPosition({-10, 0, 0});
  follower->moveToPath = true;
  RecordEvents(follower, 4);
  follower->StartMove();
  RunSeconds(0.5);
  EXPECT_TRUE(Near(follower->Object().Position(), {-5, 0, 0}, 0.01f)) << "expected halfway along the approach";
  EXPECT_TRUE(raised.empty()) << "expected no waypoint events during the approach";
  RunSeconds(4.0);
  EXPECT_FALSE(follower->moveToPath);
  EXPECT_EQ(raised, (Waypoints{0, 1, 2, 3}));
  EXPECT_TRUE(Near(follower->Object().Position(), kStraight.back()));
}

TEST_F(SplineMovePathTest, LocalPointsFollowTheContainerRaisedBySizeToAdd) {
  splineMove* follower = MakeReady({{0, 0, 0}, {0, 0, 10}});
  follower->pathContainer->Object().SetPosition({100, 0, 0});
  // The follower's own parent does not carry the path along.
  follower->Object().SetParent(engine.CreateObject("Holder"));
  // An offset that would show: a position taken in the parent's space would come out at x = 50 or
  // 150 instead of the container's 100.
  follower->Object().Parent()->SetPosition({50, 0, 0});
  follower->local = true;
  follower->sizeToAdd = 1.0f;
  follower->StartMove();
  // Checked before a frame has run, so the placement is done by StartMove itself.
  EXPECT_TRUE(Near(follower->Object().Position(), {100, 1, 0})) << "expected placement at the first local point";
  RunSeconds(0.5);
  EXPECT_TRUE(Near(follower->Object().Position(), {100, 1, 5}, 0.01f));
}

TEST_F(SplineMovePathTest, WaypointRotationTurnsTheTargetBetweenWaypointRotations) {
  splineMove* follower = MakeReady({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
  SceneObject& path = follower->pathContainer->Object();
  // The path's children are its waypoints, so turning a child sets the rotation the follower has
  // to reach there.
  path.Child(1)->SetEulerAngles({0, 90, 0});
  path.Child(2)->SetEulerAngles({0, 90, 0});
  follower->pathMode = 0;
  follower->waypointRotation = splineMove::RotationType::all;
  follower->StartMove();
  ASSERT_EQ(follower->rotationTarget.Get(), &follower->Object()) << "expected the animal itself as the target";
  RunSeconds(0.5);
  const glm::quat halfway = glm::slerp(path.Child(0)->Rotation(), path.Child(1)->Rotation(), 0.5f);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::abs(glm::dot(follower->Object().Rotation(), halfway)), 1.0f, 1e-4f)
      << "expected halfway between the first two waypoints' rotations";
  RunSeconds(2.0);
  EXPECT_NEAR(std::abs(glm::dot(follower->Object().Rotation(), path.Child(2)->Rotation())), 1.0f, 1e-4f)
      << "expected the last waypoint's rotation at the end";
}

// The new value has the unit of timeValue: units per second for speed, seconds for the whole path
// for time. Doubling the first from 10 to 20 and halving the second from 3 to 1.5 both give 1.5 s,
// which the checks at 1.4 s and 1.6 s enclose.
TEST_F(SplineMovePathTest, ChangeSpeedScalesTheRunningMovement) {
  struct Case {
    splineMove::TimeValue timeValue;
    float speed;
    float newSpeed;
  };
  // 30 units at 10 per second, or a 3 s duration: both halved.
  for (const Case& c :
       {Case{splineMove::TimeValue::speed, 10.0f, 20.0f}, Case{splineMove::TimeValue::time, 3.0f, 1.5f}}) {
    SCOPED_TRACE(::testing::Message() << "time value " << static_cast<int>(c.timeValue));
    splineMove* follower = MakeReady(kStraight, c.speed);
    follower->timeValue = c.timeValue;
    follower->StartMove();
    follower->ChangeSpeed(c.newSpeed);
    RunSeconds(1.4);
    EXPECT_FALSE(follower->tween.IsComplete());
    RunSeconds(0.2);
    EXPECT_TRUE(follower->tween.IsComplete()) << "expected the path done in 1.5 s";
  }
}

TEST_F(SplineMovePathTest, ChangedSpeedCarriesIntoTheNextLoopRound) {
  splineMove* follower = MakeReady(kStraight);
  follower->loopType = splineMove::LoopType::loop;
  follower->StartMove();
  follower->ChangeSpeed(20.0f);
  RunSeconds(1.5 + 0.75);
  // The first round takes 30 / 20 = 1.5 s, and 0.75 s more at 20 gives 15. A second round back at
  // the old speed would have reached only 7.5.
  EXPECT_NEAR(Z(follower), 15.0f, 0.5f) << "expected the second round at the changed speed too";
}

TEST_F(SplineMovePathTest, ReverseTurnsBackWhereTheFollowerIs) {
  // One long leg, so the turn happens between waypoints; starting the reversed path over would
  // jump to z = 30.
  splineMove* follower = MakeReady({{0, 0, 0}, {0, 0, 30}});
  follower->StartMove();
  RunSeconds(1.0);
  ASSERT_NEAR(Z(follower), 10.0f, 0.01f);
  follower->Reverse();
  EXPECT_TRUE(follower->reverse);
  EXPECT_NEAR(Z(follower), 10.0f, 0.01f) << "expected no jump when turning back";
  RunSeconds(0.5);
  EXPECT_NEAR(Z(follower), 5.0f, 0.01f) << "expected it running back toward the start";
}

TEST_F(SplineMovePathTest, ResetToStartEndsTheMovementOnTheFirstWaypoint) {
  splineMove* follower = MakeReady();
  follower->sizeToAdd = 2.0f;
  follower->StartMove();
  RunSeconds(1.5);
  follower->ResetToStart();
  EXPECT_FALSE(follower->tween.IsActive());
  EXPECT_EQ(follower->currentPoint, 0);
  // Gives any movement left over the time to carry the follower off the waypoint.
  RunSeconds(0.5);
  EXPECT_TRUE(Near(follower->Object().Position(), {0, 2, 0})) << "expected it standing on the first waypoint, raised";
}

// SetPath is called in mid-run and no StartMove follows: the call itself places the follower on
// the new path and sets it going.
TEST_F(SplineMovePathTest, SetPathMovesAlongTheNewPath) {
  splineMove* follower = MakeReady();
  follower->StartMove();
  RunSeconds(0.5);
  follower->SetPath(MakePath("Other", {{20, 0, 0}, {20, 0, 10}}));
  EXPECT_TRUE(Near(follower->Object().Position(), {20, 0, 0}));
  RunSeconds(0.5);
  EXPECT_TRUE(Near(follower->Object().Position(), {20, 0, 5}, 0.01f));
}

TEST_F(SplineMovePathTest, FirstFrameTakesTheOpponentsSpeedClearsTheOutcomeAndStartsOnRequest) {
  // Inactive until its speed is set, so the controller sees 18 when it becomes active.
  SceneObject* levelObject = engine.CreateObject("Level", nullptr, false);
  levelObject->AddComponent<LevelController>()->aiSpeed = 18.0f;
  levelObject->SetActive(true);
  // Both flags are static and outlive a follower, so a new race depends on the first frame
  // clearing them.
  splineMove::playerWin = true;
  splineMove::aiWin = true;
  splineMove* follower = MakeFollower("Opponent", MakePath("Path", kStraight));
  follower->isAiPath = true;
  follower->onStart = true;
  RunFrames(2);
  EXPECT_FLOAT_EQ(follower->speed, 18.0f);
  EXPECT_FALSE(splineMove::playerWin || splineMove::aiWin) << "expected both outcome flags cleared";
  EXPECT_TRUE(follower->tween.IsActive()) << "expected the movement started at the first frame";
}

// The copy is made while the original moves. If it kept a hold on the original's movement, pausing
// the copy would halt the original as well.
TEST_F(SplineMovePathTest, CopiedFollowerDoesNotSteerTheOriginalsMovement) {
  splineMove* follower = MakeReady();
  follower->StartMove();
  RunFrames(6);
  SceneObject* copy = engine.Copy(follower->Object());
  copy->GetComponent<splineMove>()->Pause(0.0f);
  const float before = Z(follower);
  RunSeconds(0.5);
  EXPECT_GT(Z(follower), before) << "expected the original still moving";
}

}  // namespace
