// The timing bot: it runs the player's animal while its probe sees the way clear and halts it in
// front of an obstacle, through the race key as a player would.
#include "race/RaceControllerFixture.h"

#include "platform/anim/AnimationController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "race/ObstacleController.h"
#include "race/ObstacleProbeCycle.h"
#include "race/RaceAutopilot.h"
#include "race/RaceControl.h"
#include "race/RotateObject.h"

#include <gtest/gtest.h>

namespace {

class RaceAutopilotTest : public RaceControllerFixture {
protected:
  void SetUp() override {
    RaceControllerFixture::SetUp();
    BuildRace();
    canvas->AddComponent<Canvas>();
    SceneObject* area = engine.CreateObject("RaceControl", canvas);
    area->AddComponent<Image>();
    area->AddComponent<RaceControl>();
    StartRace();
    RunToSecondsAfterBuild(0.6);
    standing = game->currentAnimal->Position();
  }

  // A wall across the animal's path on the "Obstacle" layer, its near face `ahead` units in front.
  SceneObject* Wall(float ahead) {
    SceneObject* wall = engine.CreateObject("Wall");
    wall->layer = LayerMask::NameToLayer("Obstacle");
    wall->SetPosition(standing + glm::vec3(0.0f, 1.0f, ahead + 0.5f));
    wall->AddComponent<BoxCollider>()->size = {8.0f, 2.0f, 1.0f};
    return wall;
  }

  // A ram beside the lane, `ahead` units in front, that punches across it for a moment once every
  // `period` seconds, as the springs do: out of the probe's sight until it strikes.
  void PunchingRam(float ahead, float period) {
    const int obstacle = LayerMask::NameToLayer("Obstacle");
    SceneObject* root = engine.CreateObject("Obstacle_01_spring", levels.front());
    root->SetPosition(standing + glm::vec3(2.0f, 0.0f, ahead));
    AnimationClip punch("punch", period, WrapMode::Loop);
    const float rest = -9.0f;
    const float struck = -3.0f;
    const float strike = period - 0.6f;
    punch.SetCurve(
        "Ram", AnimatedProperty::PositionX,
        Curve({{0.0f, rest}, {strike, rest}, {strike + 0.15f, struck}, {strike + 0.35f, struck}, {period, rest}},
              Curve::Interpolation::Linear));
    SceneObject* mover = engine.CreateObject("Spring", root);
    mover->layer = obstacle;
    mover->AddComponent<AnimationController>(std::move(punch))->SetEnabled(false);
    mover->AddComponent<ObstacleController>()->obsType = ObstacleController::obstacleType::none;
    mover->AddComponent<ObstacleProbeCycle>()->period = period;
    SceneObject* ram = engine.CreateObject("Ram", mover);
    ram->layer = obstacle;
    ram->SetLocalPosition({rest, 0.85f, 0.0f});
    ram->AddComponent<BoxCollider>()->size = {6.0f, 1.4f, 2.0f};
  }

  // Whether a body like the animal's (about 1.3 wide and 2 tall) at its place touches the ram.
  bool Touched() {
    const glm::vec3 feet = game->currentAnimal->Position();
    for (const float height : {0.6f, 1.4f})
      if (!engine.Facility<PhysicsWorld>()
               .SphereCastAll(feet + glm::vec3(0.0f, height, -1.0f), 0.65f, {0.0f, 0.0f, 1.0f}, 2.0f,
                              LayerMask::GetMask({"Obstacle"}))
               .empty())
        return true;
    return false;
  }

  RaceAutopilot& autopilot = RaceAutopilot::Of(engine);
  glm::vec3 standing{0.0f};
};

TEST_F(RaceAutopilotTest, HaltsInFrontOfAnObstacleAndRunsOnOnceTheWayIsClear) {
  SceneObject* wall = Wall(40.0f);
  autopilot.SetOn(true);
  RunToSecondsAfterBuild(8.0);
  const float face = standing.z + 40.0f;
  const float stoppedAt = game->currentAnimal->Position().z;
  EXPECT_FALSE(game->tapped) << "expected the animal halted in front of the wall";
  // The probe reaches a sphere radius beyond its 5-unit sweep, and the halt comes a frame later.
  EXPECT_GT(stoppedAt, face - RaceAutopilot::kProbeLength - RaceAutopilot::kProbeRadius - 1.0f)
      << "expected the animal to come close to the wall before halting, stopped " << face - stoppedAt << " short";
  EXPECT_LT(stoppedAt, face - RaceAutopilot::kProbeRadius)
      << "expected the animal halted short of the wall, got to " << face - stoppedAt << " units from it";

  wall->SetActive(false);
  RunFrames(30);
  EXPECT_TRUE(game->tapped) << "expected the animal running again once the wall is gone";
  EXPECT_GT(game->currentAnimal->Position().z, face) << "expected the animal past where the wall stood";
}

class RaceAutopilotRamTest : public RaceAutopilotTest, public ::testing::WithParamInterface<float> {};

// Wherever the ram stands, so whatever moment of its cycle the animal first comes to it.
TEST_P(RaceAutopilotRamTest, TimesAPunchingRamAndGoesThroughWithoutBeingTouched) {
  PunchingRam(GetParam(), 2.0f);
  autopilot.SetOn(true);
  int touchedFrames = 0;
  while (engine.Time().NowTicks() < buildTicks + SecondsToTicks(14.0)) {
    RunFrames(1);
    touchedFrames += Touched() ? 1 : 0;
  }
  EXPECT_EQ(touchedFrames, 0) << "expected the ram never to touch the animal, touched in " << touchedFrames
                              << " frames";
  EXPECT_GT(game->currentAnimal->Position().z, standing.z + GetParam() + 15.0f)
      << "expected the animal well past the ram";
}

INSTANTIATE_TEST_SUITE_P(RamPlaces, RaceAutopilotRamTest, ::testing::Values(24.0f, 28.0f, 32.0f, 36.0f, 40.0f, 44.0f));

TEST_F(RaceAutopilotTest, SwitchedOffItLetsGoOfTheRaceKey) {
  autopilot.SetOn(true);
  RunFrames(2);
  ASSERT_TRUE(game->tapped) << "expected the bot to hold with the way clear";
  autopilot.SetOn(false);
  RunFrames(2);
  EXPECT_FALSE(game->tapped) << "expected the animal halted once the bot is off";
  EXPECT_FALSE(autopilot.Holding());
}

TEST_F(RaceAutopilotTest, LetsGoOnceTheAnimalHasCrashed) {
  autopilot.SetOn(true);
  RunFrames(2);
  game->myAnimalController->animalDead = true;
  RunFrames(2);
  EXPECT_FALSE(autopilot.Holding()) << "expected the bot to let go of a crashed animal";
}

TEST_F(RaceAutopilotTest, HoldsOnOverAJumpGapWhateverLiesAhead) {
  AnimalController& animal = *game->myAnimalController;
  Wall(3.0f);
  autopilot.SetOn(true);
  animal.isInAir = true;
  animal.airtriggerIndex = 1;
  RunFrames(2);
  EXPECT_TRUE(autopilot.Holding()) << "expected the bot to hold on between the two jump triggers";
  animal.airtriggerIndex = 2;
  RunFrames(2);
  EXPECT_FALSE(autopilot.Holding()) << "expected the bot to let go for the wall once past the gap";
}

}  // namespace
