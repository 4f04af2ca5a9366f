// Obstacle views: glides toward each view's anchor, in world or parent-relative rotation, the slow
// finish view that watches the animal, and the default view inside the rig.
#include "camera/ChangeCameras.h"

#include "support/EngineFixture.h"

#include "race/GameController.h"

#include <cmath>

namespace {

using Mode = ChangeCameras::CameraMode;

// The fixed length of a test frame. A glide at rate r covers r * kFrame of the remaining gap in
// one frame.
constexpr float kFrame = 1.0f / 60.0f;

// The camera hangs under a rig turned by 90 degrees and the anchors under a track turned by -30.
// With the parents 120 degrees apart, copying a world rotation and copying a parent-relative one
// give clearly different results.
class ChangeCamerasTest : public EngineFixture {
protected:
  void SetUp() override {
    // A rig turned a quarter round, so world and parent-relative rotations differ.
    SceneObject* rig = engine.CreateObject("Rig");
    rig->SetPosition({0, 0, 0});
    rig->SetEulerAngles({0, 90, 0});
    SceneObject* defaultAnchor = engine.CreateObject("Default", rig);
    defaultAnchor->SetLocalPosition({0, 2, -5});
    defaultAnchor->SetLocalEulerAngles({10, 0, 0});
    camera = engine.CreateObject("Camera", rig);
    // Starts on the default pose, so the default view has nothing to glide before a test changes
    // the mode.
    camera->SetLocalPosition({0, 2, -5});
    camera->SetLocalEulerAngles({10, 0, 0});
    views = camera->AddComponent<ChangeCameras>();
    views->default_Trans = defaultAnchor;

    // Anchors stand in the track under a parent turned another way.
    track = engine.CreateObject("Track");
    track->SetEulerAngles({0, -30, 0});
    int n = 0;
    // Gives each of the nine view fields an anchor of its own through a pointer to member. They
    // stand one unit and 5 degrees apart: hammer_Trans, with n = 3, gets x 13 and yaw 15. A view
    // that went to another's anchor would miss by far more than the tolerances.
    for (Ref<SceneObject> ChangeCameras::*anchor :
         {&ChangeCameras::pendulam_Trans, &ChangeCameras::rotator_Trans, &ChangeCameras::spiker_1_Trans,
          &ChangeCameras::hammer_Trans, &ChangeCameras::rotatingPendulam_Trans, &ChangeCameras::spring_Trans,
          &ChangeCameras::rotatorLong_Trans, &ChangeCameras::chain_Trans, &ChangeCameras::finish_Trans}) {
      SceneObject* view = engine.CreateObject("View", track);
      view->SetLocalPosition({10.0f + static_cast<float>(n), 3, 20});
      view->SetLocalEulerAngles({15, 5.0f * static_cast<float>(n), 0});
      views->*anchor = view;
      ++n;
    }
    RunFrames(1);  // the first frame takes the default pose
  }

  // Takes the absolute dot product because a quaternion and its negative turn alike. The default
  // tolerance allows about 1.6 degrees, less than the 5 between neighbouring anchors.
  static bool SameRotation(const glm::quat& a, const glm::quat& b, float tolerance = 1e-4f) {
    return std::abs(glm::dot(a, b)) > 1.0f - tolerance;
  }

  SceneObject* camera = nullptr;
  SceneObject* track = nullptr;
  ChangeCameras* views = nullptr;
};

TEST_F(ChangeCamerasTest, DefaultPoseIsTakenFromItsAnchorAtTheFirstFrame) {
  EXPECT_EQ(ChangeCameras::instance.Get(), views);
  EXPECT_EQ(views->camMode, Mode::defaultView);
  EXPECT_EQ(views->default_Pos, glm::vec3(0, 2, -5));
  EXPECT_TRUE(SameRotation(views->default_Rot, views->default_Trans->LocalRotation()));
}

// Position is checked in world space for each view, while the flag in the table picks which
// rotation has to match.
TEST_F(ChangeCamerasTest, EachObstacleViewReachesItsAnchorInWorldOrParentRelativeRotation) {
  const struct {
    Mode mode;
    Ref<SceneObject> ChangeCameras::*anchor;
    bool worldRotation;
  } cases[] = {
      {Mode::pendulam, &ChangeCameras::pendulam_Trans, true},
      {Mode::rotator, &ChangeCameras::rotator_Trans, true},
      {Mode::rotatorLong, &ChangeCameras::rotatorLong_Trans, true},
      {Mode::spiker1, &ChangeCameras::spiker_1_Trans, false},
      {Mode::hammer, &ChangeCameras::hammer_Trans, false},
      {Mode::rotatingPendulam, &ChangeCameras::rotatingPendulam_Trans, false},
      {Mode::spring, &ChangeCameras::spring_Trans, false},
      {Mode::chain, &ChangeCameras::chain_Trans, false},
  };
  for (const auto& c : cases) {
    // Five seconds in the default view bring the camera back first, so no case starts from the
    // anchor of the one before.
    views->camMode = Mode::defaultView;
    RunSeconds(5.0);
    const glm::vec3 start = camera->Position();
    const SceneObject& anchor = *(views->*c.anchor);
    views->camMode = c.mode;
    RunFrames(1);
    // One frame covers 5/60, a twelfth, of the way from the start to the anchor.
    const glm::vec3 expectedStep = start + (anchor.Position() - start) * (5.0f * kFrame);
    EXPECT_NEAR(glm::distance(camera->Position(), expectedStep), 0.0f, 1e-3f)
        << "expected a glide at 5 a second for view " << static_cast<int>(c.mode);
    RunSeconds(5.0);
    EXPECT_NEAR(glm::distance(camera->Position(), anchor.Position()), 0.0f, 1e-3f)
        << "expected the anchor's world position for view " << static_cast<int>(c.mode);
    if (c.worldRotation) {
      EXPECT_TRUE(SameRotation(camera->Rotation(), anchor.Rotation()))
          << "expected the anchor's world rotation for view " << static_cast<int>(c.mode);
    } else {
      EXPECT_TRUE(SameRotation(camera->LocalRotation(), anchor.LocalRotation()))
          << "expected the anchor's parent-relative rotation for view " << static_cast<int>(c.mode);
      // Guards the check above: if the world rotations matched too, it could not tell the two
      // kinds of view apart.
      EXPECT_FALSE(SameRotation(camera->Rotation(), anchor.Rotation()))
          << "expected the world rotation to differ under differently turned parents";
    }
  }
}

TEST_F(ChangeCamerasTest, SwitchingBackHalfwayGlidesFromWhereTheCameraIs) {
  views->camMode = Mode::hammer;
  // Twelve frames that each leave 11/12 of the gap leave about 35% of it.
  RunSeconds(0.2);
  // Kept relative to the rig, because that is the space in which the default pose is stored.
  const glm::vec3 halfway = camera->LocalPosition();
  // Both ends must be more than a unit away, or a jump to either could pass for a small step.
  ASSERT_GT(glm::distance(halfway, views->default_Pos), 1.0f) << "expected the camera well on its way";
  ASSERT_GT(glm::distance(camera->Position(), views->hammer_Trans->Position()), 1.0f);

  views->camMode = Mode::defaultView;
  RunFrames(1);
  // The step starts from the interrupted pose, a twelfth of the way back to the default one.
  const glm::vec3 expected = halfway + (views->default_Pos - halfway) * (5.0f * kFrame);
  EXPECT_NEAR(glm::distance(camera->LocalPosition(), expected), 0.0f, 1e-4f)
      << "expected one step back from the halfway pose, not a jump";
  RunSeconds(5.0);
  EXPECT_NEAR(glm::distance(camera->LocalPosition(), views->default_Pos), 0.0f, 1e-3f);
  EXPECT_TRUE(SameRotation(camera->LocalRotation(), views->default_Rot));
}

TEST_F(ChangeCamerasTest, FinishGlidesAtOneFifthOfTheRateAndWatchesThePlayersAnimal) {
  // The controller's object is left inactive and its instance is set by hand, so the test alone
  // decides which animal is the current one.
  auto* race = engine.CreateObject("GameController", nullptr, false)->AddComponent<GameController>();
  GameController::instance = race;
  SceneObject* animal = engine.CreateObject("Animal");
  animal->SetPosition({8, 0, 30});
  race->currentAnimal = animal;

  const glm::vec3 start = camera->Position();
  const glm::vec3 anchor = views->finish_Trans->Position();
  views->camMode = Mode::finish;
  RunFrames(1);
  EXPECT_NEAR(glm::distance(camera->Position(), start + (anchor - start) * kFrame), 0.0f, 1e-4f)
      << "expected a glide at 1 a second";
  // The animal moves 0.1 a frame, 6 units a second. The view has to be centred on it within the
  // same frame, so a rotation that glides like the position would fail.
  for (int frame = 0; frame < 120; ++frame) {
    animal->SetPosition(animal->Position() + glm::vec3(0, 0, 0.1f));
    RunFrames(1);
    const glm::vec3 toAnimal = glm::normalize(animal->Position() - camera->Position());
    ASSERT_NEAR(glm::dot(camera->Forward(), toAnimal), 1.0f, 1e-5f) << "expected the animal centred at frame " << frame;
  }
  // At this slow rate five seconds would not be enough. The start is about 28 units from the
  // anchor, and each frame leaves 59/60 of the gap; after the 721 frames in all, about 0.00015
  // remains.
  RunSeconds(10.0);
  EXPECT_NEAR(glm::distance(camera->Position(), anchor), 0.0f, 1e-3f);
}

}  // namespace
