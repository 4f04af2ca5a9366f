// Pausing and resuming a follower, and rebuilding its movement from a save point.
#include "race/CheckPointsHandler.h"
#include "race/CheckPointsHandler_AI.h"
#include "race/FollowerFixture.h"

namespace {

// Drives a follower through pauses, resumes and save-point starts, and reads the outcome from its
// position, its movement and the race's flags. MakePausedFollower halts a follower a few frames
// into its run; a test then makes further calls and compares z before and after, as the path runs
// along z. The race controller is made with the fixture, so its countdown and press flags can be
// set before a follower exists. The save-point tests build an animal with its waypoint table
// instead.
class SplineMoveControlTest : public FollowerFixture {
protected:
  // A follower moving along the straight path, then paused with no timed resume.
  splineMove* MakePausedFollower(bool opponent = false) {
    splineMove* follower = MakeFollower(opponent ? "Opponent" : "Player", MakePath("Path", kStraight));
    follower->isAiPath = opponent;
    follower->isPlayerPath = !opponent;
    RunFrames(2);
    follower->StartMove();
    RunFrames(6);
    follower->Pause(0.0f);
    return follower;
  }

  static float Z(const splineMove* follower) { return follower->Object().Position().z; }

  GameController* game = MakeRaceController();
};

// The first half shows that a refused Resume leaves the follower paused, the second that it does
// not use up the pause: the same follower still answers a later call.
TEST_F(SplineMoveControlTest, ResumeDuringTheCountdownDoesNothingAlsoForTheOpponent) {
  for (bool opponent : {false, true}) {
    SCOPED_TRACE(opponent ? "opponent" : "player");
    game->countDowninProgress = true;
    splineMove* follower = MakePausedFollower(opponent);
    const float before = Z(follower);
    follower->Resume();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Z(follower), before) << "expected no move during the countdown";

    game->countDowninProgress = false;
    follower->Resume();
    RunSeconds(0.5);
    // At 10 units per second, 0.5 s adds 5 units to the place where the pause left it.
    EXPECT_NEAR(Z(follower), before + 5.0f, 0.01f) << "expected 0.5 s of movement after the countdown";
  }
}

// Hiding needs both conditions, so two cases break one each: without the press the picture stays,
// and with a countdown running it stays in spite of the press.
TEST_F(SplineMoveControlTest, ResumeHidesTheHelpPictureOnlyWhenThePressIsOnAndNoCountdownRuns) {
  struct Case {
    bool tapped;
    bool countdown;
    bool helpVisibleAfter;
  };
  for (const Case& c : {Case{true, false, false}, Case{false, false, true}, Case{true, true, true}}) {
    SCOPED_TRACE(::testing::Message() << "tapped " << c.tapped << ", countdown " << c.countdown);
    splineMove* follower = MakePausedFollower();
    // A fresh picture per case, so that one hidden earlier cannot pass for this case's result.
    game->helpImg = engine.CreateObject("Help");
    game->tapped = c.tapped;
    game->countDowninProgress = c.countdown;
    follower->Resume();
    EXPECT_EQ(game->helpImg->ActiveSelf(), c.helpVisibleAfter)
        << "expected the help picture " << (c.helpVisibleAfter ? "shown" : "hidden");
  }
}

// The second call has to replace the first one's timer: the 3 s wait passes the 2 s mark, where a
// leftover timer would set the follower moving.
TEST_F(SplineMoveControlTest, PauseWithoutSecondsLeavesNoTimedResume) {
  splineMove* follower = MakePausedFollower();
  follower->Pause(2.0f);
  follower->Pause(0.0f);
  const float before = Z(follower);
  RunSeconds(3.0);
  EXPECT_FLOAT_EQ(Z(follower), before) << "expected the follower still paused 3 s later";
}

TEST_F(SplineMoveControlTest, PauseWithSecondsResumesByItselfThen) {
  splineMove* follower = MakePausedFollower();
  follower->Pause(2.0f);
  const float before = Z(follower);
  RunSeconds(1.9);
  EXPECT_FLOAT_EQ(Z(follower), before) << "expected no move before the 2 s are over";
  RunSeconds(0.2);
  EXPECT_GT(Z(follower), before) << "expected the timed resume after 2 s";
}

// Counted from the timed pause: Resume at 1 s, halt at 1.5 s, last look at 3 s, so the 2 s mark
// falls into the halted stretch. The halt goes to the movement itself, because the follower's own
// Pause would drop a pending timer and hide the failure.
TEST_F(SplineMoveControlTest, ResumeWithinATimedPauseResumesOnce) {
  splineMove* follower = MakePausedFollower();
  follower->Pause(2.0f);
  RunSeconds(1.0);
  follower->Resume();
  const float resumedAt = Z(follower);
  RunSeconds(0.5);
  EXPECT_GT(Z(follower), resumedAt) << "expected the resume to move the follower";
  // Halted by hand: a timed resume still pending would start it again at the 2 s mark.
  follower->tween.Pause();
  const float halted = Z(follower);
  RunSeconds(1.5);
  EXPECT_FLOAT_EQ(Z(follower), halted) << "expected no second resume from the cancelled timed one";
}

TEST_F(SplineMoveControlTest, WithoutAPathNothingIsBuiltAndPauseAndResumeDoNothing) {
  PathContainer* empty = MakePath("Empty", {});
  // The cast gives both entries one type; a bare nullptr beside a pointer would leave the list's
  // type undeducible.
  for (PathContainer* path : {static_cast<PathContainer*>(nullptr), empty}) {
    splineMove* follower = MakeFollower("Lost", path);
    follower->StartMove();
    follower->Pause(1.0f);
    follower->Resume();
    // Longer than the 1 s given to Pause, so a timed resume would have come due too.
    RunSeconds(1.5);
    EXPECT_FALSE(follower->tween.IsActive()) << "expected no movement without waypoints";
    EXPECT_EQ(follower->Object().Position(), glm::vec3(0.0f));
  }
}

// A save-point start of the player's follower, by the animal's obstacle count.
struct SavePointCase {
  // Counts obstacles from 1, with 0 for none reached. Count n picks table entry n - 1: with the
  // table {0, 2}, count 2 reads entry 1 and starts at waypoint 2. A count past the table, such as
  // 3, keeps the follower's current waypoint, which the test sets to 1.
  int obstacleCount;
  int expectedWaypoint;
  const char* name;
};

class SplineMoveSavePointTest : public FollowerFixture, public ::testing::WithParamInterface<SavePointCase> {};

TEST_P(SplineMoveSavePointTest, StartsFromTheSavePointsWaypoint) {
  const SavePointCase& c = GetParam();
  GameController* game = MakeRaceController();
  PathContainer* path = MakePath("PlayerPath", kStraight);
  path->Object().AddComponent<CheckPointsHandler>()->checkPointsNum = {0, 2};
  AnimalController* animal = MakeAnimal<AnimalController>("Player", path);
  game->currentAnimal = &animal->Object();
  splineMove* follower = FollowerOf(animal);
  RecordEvents(follower, 4);
  // Gives the follower time to find the race's animals, whose obstacle count the save-point start
  // depends on.
  RunSeconds(1.1);
  // Crashed past waypoint 1, then put back.
  follower->currentPoint = 1;
  animal->obstacleCount = c.obstacleCount;
  animal->startFromCheckPoint = true;
  game->alreadyMoved = true;

  follower->StartMoveFromCheckPoint();
  EXPECT_FALSE(animal->startFromCheckPoint);
  EXPECT_FALSE(game->alreadyMoved);
  EXPECT_EQ(follower->currentPoint, c.expectedWaypoint);
  EXPECT_TRUE(Near(follower->Object().Position(), kStraight[static_cast<std::size_t>(c.expectedWaypoint)]));
  RunFrames(1);
  ASSERT_FALSE(raised.empty());
  EXPECT_EQ(raised.front(), c.expectedWaypoint) << "expected the first event at the save point's waypoint";
}

INSTANTIATE_TEST_SUITE_P(ByObstacleCount, SplineMoveSavePointTest,
                         ::testing::Values(SavePointCase{0, 0, "BeforeTheFirstZoneStartsOver"},
                                           SavePointCase{1, 0, "EntryZeroIsThePathStart"},
                                           SavePointCase{2, 2, "EntryTwoJumpsToWaypointTwo"},
                                           SavePointCase{3, 1, "BeyondTheTableGoesOnFromTheLastWaypoint"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SplineMoveControlTest, OpponentStartsFromItsOwnSavePointTable) {
  PathContainer* playerPath = MakePath("PlayerPath", kStraight);
  // Differs from the opponent's table on purpose: with one obstacle counted, a look-up in this one
  // would give waypoint 3 instead of 2.
  playerPath->Object().AddComponent<CheckPointsHandler>()->checkPointsNum = {3};
  PathContainer* aiPath = MakePath("AiPath", kStraight);
  aiPath->Object().AddComponent<CheckPointsHandler_AI>()->checkPointsNum = {2};
  AiController* opponent = MakeAnimal<AiController>("Opponent", aiPath);
  game->currentAnimal_AI = &opponent->Object();
  splineMove* follower = FollowerOf(opponent);
  follower->isAiPath = true;
  follower->isPlayerPath = false;
  RunSeconds(1.1);
  opponent->obstacleCount = 1;
  opponent->startFromCheckPoint = true;

  follower->AiStartMoveFromCheckPoint();
  EXPECT_FALSE(opponent->startFromCheckPoint);
  EXPECT_EQ(follower->currentPoint, 2);
  EXPECT_TRUE(Near(follower->Object().Position(), kStraight[2]));
  RunSeconds(0.5);
  EXPECT_TRUE(Near(follower->Object().Position(), {0, 0, 25}, 0.01f)) << "expected it to run on from waypoint 2";
}

}  // namespace
