// Animated obstacles: delayed start, animation speed, crack decals and the collider switches.
#include "race/ObstacleController.h"

#include "support/EngineFixture.h"

#include "platform/anim/AnimationController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "race/RotateObject.h"

namespace {

using Kind = ObstacleController::obstacleType;

// Differs from both alphas the controller sets, 0 when hidden and 0.6 when shown, so an untouched
// crack can be told from a changed one.
constexpr float kSceneAlpha = 0.8f;

class ObstacleControllerTest : public EngineFixture {
protected:
  // An inactive obstacle with an animation and `crackCount` decals at the scene's alpha; activate it
  // to create the controller.
  ObstacleController* MakeObstacle(Kind kind, int crackCount, bool withAnimation = true) {
    // Inactive, so a test can set the delay, the speed or further components before activation
    // creates the controller, which looks for its parts at that moment.
    SceneObject* obstacle = engine.CreateObject("Obstacle", nullptr, false);
    if (withAnimation) obstacle->AddComponent<AnimationController>(AnimationClip("swing", 1.0, WrapMode::Loop));
    auto* controller = obstacle->AddComponent<ObstacleController>();
    controller->obsType = kind;
    // The cracks are separate objects without a parent. The controller reaches them only through
    // its list, whose order is also the order in which they appear.
    for (int i = 0; i < crackCount; ++i) {
      auto* crack = engine.CreateObject("Crack")->AddComponent<MeshRenderer>();
      crack->mesh = PrimitiveMesh::Plane;
      crack->material.baseColor = {0.2f, 0.3f, 0.4f, kSceneAlpha};
      controller->cracks.emplace_back(crack);
    }
    return controller;
  }

  // Shown cracks keep their own colour untinted, at alpha 0.6.
  static int Shown(const ObstacleController* controller) {
    int shown = 0;
    // Compares all four channels exactly, so a crack at the right alpha but with a changed tint
    // does not count as shown.
    for (const auto& crack : controller->cracks)
      if (crack->material.baseColor == glm::vec4(0.2f, 0.3f, 0.4f, 0.6f)) ++shown;
    return shown;
  }
};

// The delay counts from the first frame, not from activation. At 60 frames a second 2 s are 120
// frames, so the animation is still off after 1 + 119 frames and comes on with the next.
TEST_F(ObstacleControllerTest, AnimationIsHeldAtCreationAndStartsAtItsSpeedAfterTheDelay) {
  ObstacleController* controller = MakeObstacle(Kind::hammer, 0);
  controller->enableAfter = 2.0f;
  controller->animSpeed = 1.5f;
  controller->Object().SetActive(true);
  ASSERT_TRUE(controller->anim) << "expected the animation controller taken at creation";
  EXPECT_FALSE(controller->anim->Enabled()) << "expected the animation switched off at creation";

  RunFrames(1);  // the first frame schedules the start
  // The speed is already set while the animation is still switched off, so it plays at 1.5 from
  // its very start.
  EXPECT_FLOAT_EQ(controller->anim->Speed(), 1.5f);
  RunFrames(119);
  EXPECT_FALSE(controller->anim->Enabled()) << "expected no start one frame before the delay is over";
  RunFrames(1);
  EXPECT_TRUE(controller->anim->Enabled()) << "expected the animation on 2 s after the first frame";
}

TEST_F(ObstacleControllerTest, RotatingPartOnTheObjectIsSwitchedOnWithTheAnimation) {
  // Made without an animation, so the delayed start has to work with the rotating part alone.
  ObstacleController* controller = MakeObstacle(Kind::rotator, 0, false);
  auto* rotating = controller->Object().AddComponent<RotateObject>();
  // Switched off before activation, so finding it enabled later proves that the controller did it.
  // The delay of 0.5 s is 30 frames after the first one.
  rotating->SetEnabled(false);
  controller->enableAfter = 0.5f;
  controller->Object().SetActive(true);
  EXPECT_EQ(controller->rotateObj.Get(), rotating) << "expected the rotating part taken at creation";
  RunFrames(1);  // the first frame schedules the start
  RunFrames(29);
  EXPECT_FALSE(rotating->Enabled());
  RunFrames(1);
  EXPECT_TRUE(rotating->Enabled()) << "expected the rotating part on after the delay";
}

TEST_F(ObstacleControllerTest, CracksOfHammersAndSpikersAreTransparentFromCreationOthersUntouched) {
  // Only hammer and spiker_1 hide their cracks at creation. The other kinds listed must keep the
  // scene's alpha of 0.8, and no frame runs before the check.
  const struct {
    Kind kind;
    float expectedAlpha;
  } cases[] = {{Kind::hammer, 0.0f},          {Kind::spiker_1, 0.0f},
               {Kind::rotator, kSceneAlpha},  {Kind::spiker_ground, kSceneAlpha},
               {Kind::pendulam, kSceneAlpha}, {Kind::none, kSceneAlpha}};
  for (const auto& c : cases) {
    ObstacleController* controller = MakeObstacle(c.kind, 2);
    controller->Object().SetActive(true);
    for (const auto& crack : controller->cracks)
      EXPECT_FLOAT_EQ(crack->material.baseColor.a, c.expectedAlpha)
          << "expected alpha " << c.expectedAlpha << " for kind " << static_cast<int>(c.kind);
  }
}

TEST_F(ObstacleControllerTest, MakeAlphaOneShowsOneCrackPerFrameInArrayOrder) {
  ObstacleController* controller = MakeObstacle(Kind::hammer, 4);
  controller->Object().SetActive(true);
  RunFrames(1);
  // The first crack shows within the call itself and the others follow one per frame. Four cracks
  // therefore need three more frames, with 2, 3 and 4 shown after them.
  controller->MakeAlphaOne();
  EXPECT_EQ(Shown(controller), 1) << "expected the first crack at once";
  for (int frame = 1; frame < 4; ++frame) {
    RunFrames(1);
    EXPECT_EQ(Shown(controller), frame + 1) << "expected " << frame + 1 << " cracks after " << frame << " frames";
    // The count alone would not prove the order, so this checks that the crack at this index is
    // among those shown.
    EXPECT_EQ(controller->cracks[static_cast<std::size_t>(frame)]->material.baseColor.a, 0.6f)
        << "expected crack " << frame << " to be the one shown next";
  }
  // Goes past the end of the list: with all four shown, further frames must change nothing.
  RunFrames(2);
  EXPECT_EQ(Shown(controller), 4);
}

TEST_F(ObstacleControllerTest, MakeAlphaOneTouchesNoCracksOfOtherKinds) {
  for (Kind kind : {Kind::rotator, Kind::spiker_ground, Kind::rotatingPendulam, Kind::pendulam, Kind::none}) {
    ObstacleController* controller = MakeObstacle(kind, 4);
    controller->Object().SetActive(true);
    controller->MakeAlphaOne();
    // Four frames would be enough to show all four cracks of a hammer, so a delayed change would
    // be caught too.
    RunFrames(4);
    for (const auto& crack : controller->cracks)
      EXPECT_EQ(crack->material.baseColor, glm::vec4(0.2f, 0.3f, 0.4f, kSceneAlpha))
          << "expected the scene's colour kept for kind " << static_cast<int>(kind);
  }
}

TEST_F(ObstacleControllerTest, ColliderSwitchesActOnTheFirstMeshColliderBelowTheObstacle) {
  ObstacleController* controller = MakeObstacle(Kind::hammer, 0);
  // Sits on a child, so the controller has to search below its own object. The child is attached
  // before activation, because the collider must be found without further help.
  SceneObject* head = engine.CreateObject("Head", &controller->Object());
  auto* collider = head->AddComponent<MeshCollider>();
  controller->Object().SetActive(true);
  RunFrames(1);
  ASSERT_EQ(controller->obstacleCollider.Get(), collider) << "expected the child's mesh collider taken";
  // Both switches act on the collider component alone and leave the obstacle's object active.
  controller->DisableObstacleCollider();
  EXPECT_FALSE(collider->Enabled());
  controller->EnableObstacleCollider();
  EXPECT_TRUE(collider->Enabled());
}

}  // namespace
