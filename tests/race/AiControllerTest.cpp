// The opponent on a hand-built stage: placement and the start, the obstacle probe and the random
// pause window, waiting for the player's animal, obstacle zones, the crash and the return at its
// save point.
#include "race/AnimalRaceFixture.h"

#include "platform/ui/Slider.h"
#include "race/AiController.h"
#include "race/AnimalController.h"
#include "race/CheckPointsHandler_AI.h"
#include "race/RaceTracker.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tests expect the opponent's probe mask to hold just this layer, so a box on another layer is
// invisible to it and can be run into.
constexpr int kObstacleLayer = 11;

// Builds a level with two straight paths and one opponent, then runs a frame so the components
// start. The player's path lies 20 units to the side, and the save point lists stay empty until a
// test fills them.
class AiControllerTest : public AnimalRaceFixture {
protected:
  void SetUp() override {
    game = MakeRaceController();
    game->hitParticle = MakeParticleTemplate();
    SceneObject* playerPath = MakeStraightPath("PlayerPath", {-20, 0, 0});
    aiPath = MakeStraightPath("AiPath", {0, 0, 0});
    level = MakeLevel(playerPath, aiPath);
    savePoints = aiPath->AddComponent<CheckPointsHandler_AI>();
    MakeProgressBar();
    opponent = MakeAnimal("Fox", aiPath);
    // Marks the follower as moving along the opponent's path, not the player's; both flags are set
    // before the first frame runs.
    Follower()->isAiPath = true;
    Follower()->isPlayerPath = false;
    ai = opponent->AddComponent<AiController>();
    RunFrames(1);
    // The race controller made no opponent of its own from its empty lists.
    game->currentAnimal_AI = opponent;
  }

  // A bar that only the opponent's own operations move: the tracker advances neither animal.
  void MakeProgressBar() {
    SceneObject* object = engine.CreateObject("AiBar");
    bar = object->AddComponent<Slider>();
    bar->SetMaxValue(100.0f);
    auto* tracker = object->AddComponent<RaceTracker>();
    tracker->slider = bar;
    game->aiRaceTracker = tracker;
  }

  splineMove* Follower() const { return opponent->GetComponent<splineMove>(); }
  RigidBody* Body() const { return opponent->GetComponent<RigidBody>(); }

  // Placed and halted on its path, 0.4 s after its first frame.
  void Place() { RunSeconds(0.5); }

  // Up to the frame in which the countdown ends and lets the opponent go.
  void WaitForStart() {
    // RunUntil answers the number of frames it ran, so reaching the limit of 600 means the
    // countdown never ended. The other waits in these tests use the same check.
    ASSERT_LT(RunUntil([this] { return ai->canMoveAi; }, 600), 600) << "expected the countdown to end";
  }

  // An obstacle part on the obstacle layer whose near face is `distance` ahead of the opponent.
  SceneObject* MakeObstacleAhead(float distance) {
    // The box is one unit deep and placed by its centre, hence the extra 0.5: for a distance of
    // 6.5 the centre lies 7 ahead.
    return MakeBox("Obstacle", "Untagged", kObstacleLayer, opponent->Position() + glm::vec3(0, 0, distance + 0.5f));
  }

  GameController* game = nullptr;
  SceneObject* aiPath = nullptr;
  LevelController* level = nullptr;
  CheckPointsHandler_AI* savePoints = nullptr;
  Slider* bar = nullptr;
  SceneObject* opponent = nullptr;
  AiController* ai = nullptr;
};

TEST_F(AiControllerTest, PlacesItselfThenStandsThroughTheCountdownAndStartsTheFrameAfter) {
  EXPECT_EQ(ai->rgBody.Get(), Body());
  EXPECT_EQ(ai->splinemove.Get(), Follower());
  EXPECT_EQ(ai->layermask, LayerMask::Of(kObstacleLayer));
  EXPECT_EQ(ai->hitParticleEff.Get(), game->hitParticle.Get());
  Place();
  EXPECT_EQ(ai->racetracker.Get(), game->aiRaceTracker.Get());
  const float placedAt = opponent->Position().z;
  EXPECT_GT(placedAt, 3.0f) << "expected the opponent a short way along its path, got z = " << placedAt;
  EXPECT_FALSE(ai->tapped);

  WaitForStart();
  // The countdown's last frame only gives permission; the run itself begins a frame later, which
  // the next check relies on.
  EXPECT_FLOAT_EQ(opponent->Position().z, placedAt) << "expected no move in the frame the countdown ends";
  EXPECT_TRUE(ai->tapped);
  RunFrames(1);
  EXPECT_GT(opponent->Position().z, placedAt) << "expected the opponent to run from the next frame on";
}

// Distances are measured from the opponent's position to the near face of the box.
struct ProbeCase {
  float distanceAhead;
  bool halts;
};

class AiProbeTest : public AiControllerTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(AiProbeTest, HaltsWhileAnObstacleIsWithinTheSweepPlusItsRadius) {
  const ProbeCase probe = GetParam();
  Place();
  // Made after Place(), because the distance counts from where the opponent stands once placed.
  SceneObject* obstacle = MakeObstacleAhead(probe.distanceAhead);
  const float placedAt = opponent->Position().z;
  WaitForStart();
  RunFrames(1);
  EXPECT_EQ(ai->tapped, !probe.halts) << "obstacle " << probe.distanceAhead << " ahead";
  if (probe.halts) {
    ASSERT_EQ(ai->currentHitObject.size(), 1u);
    EXPECT_EQ(ai->currentHitObject[0].Get(), obstacle);
    // The swept sphere touches the face with its front, one radius early, so the distance recorded
    // is the gap minus the radius.
    EXPECT_NEAR(ai->currentHitDistance, probe.distanceAhead - ai->sphereRadius, 0.01f)
        << "expected the sweep to touch the face after " << probe.distanceAhead - ai->sphereRadius;
    RunFrames(30);
    EXPECT_FLOAT_EQ(opponent->Position().z, placedAt) << "expected the opponent to wait at the obstacle";
  } else {
    EXPECT_TRUE(ai->currentHitObject.empty());
    // With nothing hit, the distance falls back to the full length of the sweep.
    EXPECT_FLOAT_EQ(ai->currentHitDistance, ai->maxDistance);
    RunFrames(30);
    // The box's centre minus half its depth is the near face, so this is the gap that is left once
    // the opponent has halted.
    const float gap = obstacle->Position().z - 0.5f - opponent->Position().z;
    EXPECT_GT(opponent->Position().z, placedAt) << "expected the opponent to run on";
    EXPECT_LE(gap, 7.0f) << "expected it to halt once the obstacle came within reach";
    // The reach is 7, the sweep plus the radius. The probe works once a frame, so the opponent may
    // overrun that by one frame's run, taken here as less than 0.5.
    EXPECT_GT(gap, 6.5f) << "expected it to halt within one frame's run of its reach, got a gap of " << gap;
    EXPECT_FALSE(ai->tapped);
  }
}

// The test names come from `halts` alone, so a further case with the same value would repeat a
// name, which GoogleTest rejects.
INSTANTIATE_TEST_SUITE_P(Distances, AiProbeTest, ::testing::Values(ProbeCase{6.5f, true}, ProbeCase{7.5f, false}),
                         [](const auto& info) { return info.param.halts ? "Within" : "Beyond"; });

TEST_F(AiControllerTest, RandomPauseWindowRunsOnPastObstacles) {
  Place();
  MakeObstacleAhead(6.5f);
  const float placedAt = opponent->Position().z;
  // Opens the random pause window before the start; the obstacle at 6.5 would otherwise halt the
  // opponent at once, as the probe test shows.
  level->stopAi = true;
  WaitForStart();
  RunFrames(5);
  EXPECT_TRUE(ai->tapped) << "expected no halt while the random pause window is open";
  EXPECT_GT(opponent->Position().z, placedAt + 1.0f);
  // The window suppresses the halt, not the probe, so the obstacle is still recorded.
  EXPECT_EQ(ai->currentHitObject.size(), 1u) << "expected the probe to see the obstacle all the same";
}

TEST_F(AiControllerTest, WaitsWhileThePlayersAnimalIsDown) {
  SceneObject* dog = engine.CreateObject("Dog");
  auto* player = dog->AddComponent<AnimalController>();
  // The opponent finds the player's animal through the race controller, so it has to be set there
  // before the countdown ends.
  game->currentAnimal = dog;
  player->animalDead = true;
  Place();
  const float placedAt = opponent->Position().z;
  WaitForStart();
  RunFrames(30);
  EXPECT_FLOAT_EQ(opponent->Position().z, placedAt) << "expected the opponent to wait for the player's animal";
  // The opponent is halted although the countdown is over, so permission to move is not enough by
  // itself.
  EXPECT_FALSE(ai->tapped);

  player->animalDead = false;
  RunFrames(2);
  EXPECT_GT(opponent->Position().z, placedAt) << "expected the opponent to run on once the player's animal is back";
}

TEST_F(AiControllerTest, CountsZonesWithItsOwnFlag) {
  SceneObject* stray = MakeVolume("Stray", "Untagged", {10, 0, 0});
  SceneObject* counted = MakeZone("Counted", "ChangeCam", {20, 0, 0}, 0);
  SceneObject* backToDefault = MakeZone("Default view", "ChangeCam", {30, 0, 0}, 1);
  Place();
  // The visits run stray, counted, default view, stray, counted. The last one adds nothing, since
  // the zone's opponent flag was set on the first visit; the zone made with 1 sets its flag but
  // does not count.
  for (SceneObject* volume : {stray, counted, backToDefault, stray, counted}) Teleport(opponent, volume->Position());
  EXPECT_EQ(ai->obstacleCount, 1) << "expected only the first visit of the counted zone to count";
  // The player and the opponent have separate flags on a zone, so the opponent passing first does
  // not use up the zone for the player.
  for (SceneObject* zone : {counted, backToDefault}) {
    EXPECT_TRUE(zone->GetComponent<Obstacles>()->triggeredAlready_Ai) << zone->name;
    EXPECT_FALSE(zone->GetComponent<Obstacles>()->triggeredAlready) << zone->name << ": the player's flag";
  }
  EXPECT_EQ(ai->obstacle.Get(), counted->GetComponent<Obstacles>())
      << "expected the stray volume to keep the last record";
}

TEST_F(AiControllerTest, ReturnsThreeAndAHalfSecondsAfterACrashAtItsSavePoint) {
  // The opponent passes this zone at z = 15 before the log at z = 30, so it crashes with a count
  // of 1 and returns at save point index 0.
  MakeZone("Zone", "Untagged", {0, 0, 15}, 0);
  SceneObject* savePoint = engine.CreateObject("AiSavePoint0");
  // Half a unit off the path and turned by 20 degrees, so a return to the path itself would not
  // pass for a return to the save point.
  savePoint->SetPosition({0.5f, 0, 12});
  savePoint->SetEulerAngles({0, 20, 0});
  // The three lists run in parallel: entry 0 holds the save point's object, the waypoint to go on
  // from and the progress bar's value there.
  savePoints->checkPoints = {savePoint};
  savePoints->checkPointsNum = {1};
  savePoints->checkPointPos = {12.5f};
  MakeBox("Log", "Untagged", 0, {0, 0, 30});  // not on the obstacle layer: the probe misses it
  WaitForStart();
  ASSERT_LT(RunUntil([this] { return ai->animalDead; }, 300), 300) << "expected the opponent to run into the log";

  EXPECT_EQ(ai->obstacleCount, 1);
  EXPECT_TRUE(ai->explodeNow);
  EXPECT_FALSE(ai->tapped);
  EXPECT_TRUE(game->isLevelFail) << "expected the crash push's first frame to fail the level";
  EXPECT_TRUE(Body()->useGravity);
  EXPECT_EQ(Body()->constraints, RigidBodyConstraints::None);
  EXPECT_TRUE(ClipPlaying(opponent, AnimalClip::dead));
  ASSERT_EQ(ParticleCopies(game->hitParticle.Get()).size(), 1u);
  // The effect is a copy of the race controller's template, placed at the recorded point of the
  // hit.
  EXPECT_EQ(ParticleCopies(game->hitParticle.Get())[0]->Position(), ai->hitPos);

  RunFrames(15);
  EXPECT_GT(Body()->Velocity().y, 1.0f) << "expected the crash push to throw the opponent up, got vy = "
                                        << Body()->Velocity().y;
  // With the 15 frames before, this makes 29; the next is the 30th, which at 60 frames a second is
  // 0.5 s.
  RunFrames(14);
  EXPECT_TRUE(ai->explodeNow);
  RunFrames(1);
  EXPECT_FALSE(ai->explodeNow) << "expected the push to end 0.5 s after the crash";

  // 30 and 179 make 209 frames, one short of the 210 that are 3.5 s, so the return must fall
  // exactly in the next frame.
  RunFrames(179);
  EXPECT_TRUE(ai->animalDead) << "expected no return before 3.5 s";
  RunFrames(1);
  EXPECT_FALSE(ai->animalDead) << "expected the return 3.5 s after the crash";
  EXPECT_TRUE(ai->startFromCheckPoint);
  EXPECT_EQ(ai->savepiontIndex, 0);
  EXPECT_NEAR(glm::distance(opponent->Position(), savePoint->Position()), 0.0f, 1e-4f);
  // A quaternion and its negative are the same rotation, so the size of the dot product is
  // compared and not its sign.
  EXPECT_NEAR(std::abs(glm::dot(opponent->Rotation(), savePoint->Rotation())), 1.0f, 1e-4f);
  // The return undoes the crash: no gravity, rotation about z frozen again and no speed left, or
  // the body would go on tumbling from the save point.
  EXPECT_FALSE(Body()->useGravity);
  EXPECT_EQ(Body()->constraints, RigidBodyConstraints::FreezeRotationZ);
  EXPECT_EQ(Body()->Velocity(), glm::vec3(0.0f));

  RunFrames(1);
  // The flag lasts from the return to the next frame, which sets the bar and the path from the
  // save point and clears it.
  EXPECT_FALSE(ai->startFromCheckPoint) << "expected the next frame to restart the movement from the save point";
  EXPECT_FLOAT_EQ(bar->Value(), 12.5f) << "expected the bar at the save point's value";
  EXPECT_TRUE(ai->tapped);
  RunFrames(2);
  // The save point is at z = 12, so reaching 50 within a few frames shows a jump to the waypoint
  // and not a run along the path.
  EXPECT_GE(opponent->Position().z, 50.0f)
      << "expected it to go on from the save point's waypoint 1 (z = 50), got z = " << opponent->Position().z;
}

TEST_F(AiControllerTest, ReturnBeforeTheFirstZoneGoesToThePathStart) {
  MakeBox("Log", "Untagged", 0, {0, 0, 30});
  WaitForStart();
  // Moves the bar off zero, so that the check for 0 at the end proves a reset.
  bar->SetValue(30.0f);
  ASSERT_LT(RunUntil([this] { return ai->animalDead; }, 300), 300);
  // The return takes 210 frames after the crash, well within the limit of 300.
  ASSERT_LT(RunUntil([this] { return !ai->animalDead; }, 300), 300) << "expected the opponent back";
  // No zone was passed, so there is no save point to name: -1 sends the opponent to the path's
  // first waypoint, and the save point lists, empty here, are not needed.
  EXPECT_EQ(ai->savepiontIndex, -1);
  SceneObject* start = aiPath->GetComponent<PathContainer>()->Waypoint(0);
  EXPECT_NEAR(glm::distance(opponent->Position(), start->Position()), 0.0f, 1e-4f) << "expected it at the path's start";
  RunFrames(1);
  EXPECT_FLOAT_EQ(bar->Value(), 0.0f) << "expected the bar back at the start";
  EXPECT_TRUE(ai->tapped) << "expected it to run again from the start";
}

}  // namespace
