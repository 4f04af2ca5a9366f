// The progress bars: one scale from the player's path, a fixed advance while the animal runs.
#include "race/RaceTracker.h"

#include "race/FollowerFixture.h"

#include "platform/ui/Slider.h"

namespace {

// The trackers share one race controller and one opponent, made here before any of them. A test
// steers the bars only through the tapped and race-state flags of those two, so a flag set for one
// tracker stays set for the next until it is written again.
class RaceTrackerTest : public FollowerFixture {
protected:
  void SetUp() override {
    game = MakeRaceController();
    opponent = MakeAnimal<AiController>("Opponent", nullptr);
  }

  // The level's player path through `points`, and a tracker on a bar whose scene range is 0 ... 1.
  RaceTracker* MakeTracker(const std::vector<glm::vec3>& points, bool isPlayer, bool isAi) {
    // The level stays inactive until both paths are assigned, so its component does not come alive
    // with empty path fields.
    SceneObject* levelObject = engine.CreateObject("Level", nullptr, false);
    auto* level = levelObject->AddComponent<LevelController>();
    level->pathManager = &MakePath("PlayerPath", points)->Object();
    // The opponent's path is 50 units long, unlike the player paths the tests pass in, so a bar
    // scaled from the wrong path would show a different maximum.
    level->ai_pathManager = &MakePath("AiPath", {{5, 0, 0}, {5, 0, 50}})->Object();
    levelObject->SetActive(true);
    SceneObject* bar = engine.CreateObject("Bar");
    auto* tracker = bar->AddComponent<RaceTracker>();
    // No frame runs between adding the tracker and filling in its slider and flags, so its first
    // frame already finds them set.
    tracker->slider = bar->AddComponent<Slider>();
    tracker->isPlayer = isPlayer;
    tracker->isAi = isAi;
    return tracker;
  }

  static float Value(const RaceTracker* tracker) { return tracker->slider->Value(); }

  // The legs measure 5 (a 3-4-5 triangle) and 6, so the path is 11 long. The straight line from
  // start to end is only about 10.4, which tells a sum over the legs from a shortcut.
  static inline const std::vector<glm::vec3> kElbow{{0, 0, 0}, {3, 0, 4}, {3, 0, 10}};

  GameController* game = nullptr;
  AiController* opponent = nullptr;
};

TEST_F(RaceTrackerTest, MeasuresThePlayersPathAsTheBarsScale) {
  RaceTracker* tracker = MakeTracker(kElbow, true, false);
  RunSeconds(0.3);
  EXPECT_EQ(tracker->storedValues, (std::vector<float>{5.0f, 6.0f}));
  EXPECT_FLOAT_EQ(tracker->sumOfAll, 11.0f);
  EXPECT_FLOAT_EQ(tracker->slider->MaxValue(), 11.0f);
  // 220 is the measured length of 11 times 20, the same 20 as the bar's advance per second.
  EXPECT_FLOAT_EQ(tracker->playerDistance, 220.0f);
  EXPECT_TRUE(tracker->plaeyrPathManager && tracker->aiPathManager) << "expected both paths taken";
}

TEST_F(RaceTrackerTest, PlayersBarAdvancesTwentyUnitsASecondWhilePressedAndStopsAtTheMaximum) {
  RaceTracker* tracker = MakeTracker(kElbow, true, false);
  game->tapped = true;
  // At 0.1 s the bar has no scale yet, so holding must not move it. By 0.3 s the path has been
  // measured.
  RunSeconds(0.1);
  EXPECT_FLOAT_EQ(Value(tracker), 0.0f) << "expected no advance before the path is measured";
  RunSeconds(0.2);
  // The bar may already have moved between the measuring and this moment, so the later checks
  // compare against this reading instead of zero. A further 0.25 s at 20 units a second adds 5.
  const float measured = Value(tracker);
  RunSeconds(0.25);
  EXPECT_NEAR(Value(tracker) - measured, 5.0f, 1e-3f) << "expected 20 units per second";
  game->tapped = false;
  RunSeconds(0.5);
  EXPECT_NEAR(Value(tracker) - measured, 5.0f, 1e-3f) << "expected no advance after the release";
  game->tapped = true;
  // One second would add 20 units, far more than is left of the 11, so the bar has to clamp.
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(Value(tracker), 11.0f) << "expected the bar to stop at its maximum";
}

// Complete and fail stop the bar only when both are set: either one alone still lets it advance by
// 5, while the countdown stops it by itself.
TEST_F(RaceTrackerTest, PlayersBarHoldsDuringTheCountdownAndOnceTheRaceIsBothWonAndLost) {
  struct Case {
    bool countdown;
    bool complete;
    bool fail;
    bool advances;
  };
  for (const Case& c : {Case{true, false, false, false}, Case{false, true, true, false}, Case{false, true, false, true},
                        Case{false, false, true, true}}) {
    SCOPED_TRACE(::testing::Message() << "countdown " << c.countdown << ", complete " << c.complete << ", fail "
                                      << c.fail);
    RaceTracker* tracker = MakeTracker(kElbow, true, false);
    // The release comes first because the previous case left the controller pressed. The new bar
    // then stays at zero while its path is measured, which leaves room for the 5 units under the
    // maximum of 11.
    game->tapped = false;
    RunSeconds(0.3);
    game->tapped = true;
    game->countDowninProgress = c.countdown;
    game->isLevelComplete = c.complete;
    game->isLevelFail = c.fail;
    const float before = Value(tracker);
    RunSeconds(0.25);
    EXPECT_NEAR(Value(tracker) - before, c.advances ? 5.0f : 0.0f, 1e-3f);
  }
}

// The two contributions add up: each running animal brings 20 units a second, so 0.25 s gives 5
// for one and 10 for both.
TEST_F(RaceTrackerTest, BarWithBothFlagsAdvancesForEachRunningAnimal) {
  struct Case {
    bool playerRuns;
    bool opponentRuns;
    float advance;
  };
  for (const Case& c :
       {Case{true, true, 10.0f}, Case{false, true, 5.0f}, Case{true, false, 5.0f}, Case{false, false, 0.0f}}) {
    SCOPED_TRACE(::testing::Message() << "player " << c.playerRuns << ", opponent " << c.opponentRuns);
    RaceTracker* tracker = MakeTracker({{0, 0, 0}, {0, 0, 100}}, true, true);
    // Both animals outlive the case and would otherwise carry its flags into the next bar's
    // measuring time.
    game->tapped = false;
    opponent->tapped = false;
    RunSeconds(0.3);
    game->tapped = c.playerRuns;
    opponent->tapped = c.opponentRuns;
    const float before = Value(tracker);
    RunSeconds(0.25);
    EXPECT_NEAR(Value(tracker) - before, c.advance, 1e-3f);
  }
}

// A single waypoint has no leg at all, and two equal waypoints make one leg of length zero. Both
// give a sum of zero, which must not replace the slider's maximum of 1.
TEST_F(RaceTrackerTest, PathWithoutLengthLeavesTheBarAsTheSceneSetIt) {
  for (const std::vector<glm::vec3>& points :
       {std::vector<glm::vec3>{{0, 0, 0}}, std::vector<glm::vec3>{{1, 0, 1}, {1, 0, 1}}}) {
    SCOPED_TRACE(::testing::Message() << points.size() << " waypoints");
    RaceTracker* tracker = MakeTracker(points, true, true);
    game->tapped = true;
    opponent->tapped = true;
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(tracker->slider->MaxValue(), 1.0f) << "expected the scene's maximum kept";
    EXPECT_FLOAT_EQ(Value(tracker), 0.0f) << "expected no advance on a bar without scale";
  }
}

}  // namespace
