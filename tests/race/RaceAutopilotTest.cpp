// The timing bot: it runs the player's animal while its probe sees the way clear and halts it in
// front of an obstacle, through the race key as a player would.
#include "race/RaceControllerFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "race/RaceAutopilot.h"
#include "race/RaceControl.h"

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
