// The third-person follow rig: binding, roll from sideways speed, heading the short way, height,
// freezing, and the pivot settling back.
#include "camera/CameraFollow.h"

#include "support/EngineFixture.h"

#include "platform/object/EulerAngles.h"
#include "platform/physics/RigidBody.h"

#include <cmath>

namespace {

// Brings an angle to the range -180 to 180, so 350 reads as -10 and angles on both sides of zero
// can be compared by plain difference.
float Signed(float degrees) { return std::remainder(degrees, 360.0f); }

class CameraFollowTest : public EngineFixture {
protected:
  // Builds the chain rig, pivot, camera, and hands the pivot to the component. No animal is bound
  // yet; each test does that itself.
  void SetUp() override {
    rig = engine.CreateObject("Rig");
    follow = rig->AddComponent<CameraFollow>();
    SceneObject* pivot = engine.CreateObject("Pivot", rig);
    engine.CreateObject("Camera", pivot);
    follow->pivot = pivot;
  }

  // An animal at `position` facing `heading`. Its body stays put unless `simulated`, when physics
  // keeps the velocity it is given (and lets it fall).
  SceneObject* MakeAnimal(const glm::vec3& position, float heading, bool simulated = false) {
    // Created inactive, so that the pose, the body and its kinematic flag are all in place before
    // the object goes live.
    SceneObject* animal = engine.CreateObject("Animal", nullptr, false);
    animal->SetPosition(position);
    animal->SetEulerAngles({0, heading, 0});
    body = animal->AddComponent<RigidBody>();
    body->isKinematic = !simulated;
    animal->SetActive(true);
    return animal;
  }

  float Roll() const { return Signed(rig->EulerAngles().z); }
  float Heading() const { return Signed(rig->EulerAngles().y); }

  SceneObject* rig = nullptr;
  CameraFollow* follow = nullptr;
  // The body of the animal made last. Another MakeAnimal call replaces it, and it must not be used
  // after that animal is destroyed.
  RigidBody* body = nullptr;
};

// No frame runs here, so the pose checked is the one SetPlayerCar sets by itself.
TEST_F(CameraFollowTest, BindingPutsTheRigOnTheAnimalLookingTenDegreesDown) {
  SceneObject* animal = MakeAnimal({4, 1, -3}, 90);
  follow->SetPlayerCar(animal);
  EXPECT_EQ(CameraFollow::instance.Get(), follow);
  EXPECT_EQ(follow->playerRigid.Get(), body);
  EXPECT_EQ(rig->Position(), animal->Position());
  // The pitch is multiplied on the right, so it turns about the animal's own sideways axis and not
  // the world's.
  const glm::quat expected = animal->Rotation() * QuatFromEuler({10, 0, 0});
  // A quaternion and its negative are the same rotation, hence the absolute value of the dot
  // product.
  EXPECT_NEAR(std::abs(glm::dot(rig->Rotation(), expected)), 1.0f, 1e-6f)
      << "expected the animal's turn plus 10 degrees of pitch";
}

TEST_F(CameraFollowTest, RollFollowsSidewaysSpeedInWholeStepsAndIsLimitedToTenDegrees) {
  // The sideways speed loses its fraction towards zero, then gives -0.3 degrees of tilt per unit:
  // 30 gives -9. The -0.99 case rules out rounding down, which would give 0.3. Tilt stops at 15
  // degrees, so -80 gives 15 and not 24, and the roll shown stops at 10.
  const struct {
    glm::vec3 velocity;  // in the animal's own axes
    float tilt;
    float roll;
  } cases[] = {
      {{0.9f, 0, 40}, 0, 0}, {{-0.99f, 0, 40}, 0, 0}, {{1, 0, 0}, -0.3f, -0.3f}, {{30, 0, 5}, -9, -9},
      {{-30, 0, 5}, 9, 9},   {{50, 0, 0}, -15, -10},  {{-80, 0, 0}, 15, 10},
  };
  for (const auto& c : cases) {
    SceneObject* animal = MakeAnimal({0, 0, 0}, 30, true);
    follow->SetPlayerCar(animal);
    // The table is in the animal's axes but the body takes a world velocity. With the animal
    // heading 30 degrees, a rig that read the world's x would fail.
    body->SetVelocity(animal->TransformDirection(c.velocity));
    RunFrames(1);
    EXPECT_NEAR(follow->tiltAngle, c.tilt, 1e-4f) << "expected tilt " << c.tilt << " at v.x " << c.velocity.x;
    EXPECT_NEAR(Roll(), c.roll, 1e-3f) << "expected roll " << c.roll << " at v.x " << c.velocity.x;
    engine.Destroy(animal);
  }
}

// A crashed animal lies on its side and spins as it slides: the view keeps its heading and does not
// roll, and follows again once the animal stands.
TEST_F(CameraFollowTest, AnAnimalOffItsFeetLeavesTheHeadingAndTheRollAlone) {
  SceneObject* animal = MakeAnimal({0, 0, 0}, 30);
  follow->SetPlayerCar(animal);
  RunFrames(10);
  ASSERT_NEAR(Heading(), 30.0f, 0.5f);
  for (const float spin : {30.0f, 120.0f, 210.0f, 300.0f}) {
    animal->SetEulerAngles({0, spin, 85});
    // On a standing animal a sideways speed of 40 means 12 degrees of tilt and a roll at the limit
    // of 10, so a roll of zero shows that the fallen pose is what stops it.
    body->SetVelocity(animal->TransformDirection({40, 0, 5}));
    RunFrames(5);
    EXPECT_NEAR(Heading(), 30.0f, 0.5f) << "expected the heading kept with the animal lying at " << spin;
    EXPECT_NEAR(Roll(), 0.0f, 1e-3f) << "expected no roll with the animal lying at " << spin;
  }
  animal->SetEulerAngles({0, 90, 0});
  body->SetVelocity({0, 0, 0});
  // Two seconds at three per second of the gap shrink the 60 degrees left to about 0.13, well
  // inside the tolerance.
  RunFrames(120);
  EXPECT_NEAR(Heading(), 90.0f, 1.0f) << "expected the heading to follow the animal back on its feet";
}

TEST_F(CameraFollowTest, HeadingFollowsTheShorterWayRound) {
  const struct {
    float from;
    float to;
    // From 350 to 10 the short gap is +20, and 20 * 3 / 60 = 1 degree. The long way round, -340,
    // would give a step of -17.
    float firstStep;  // three per second of the gap, over one frame
  } cases[] = {{350, 10, 1.0f}, {10, 350, -1.0f}, {170, -170, 1.0f}, {0, 90, 4.5f}};
  for (const auto& c : cases) {
    SceneObject* animal = MakeAnimal({0, 0, 0}, c.from);
    follow->SetPlayerCar(animal);
    // Turned after the binding, which has already put the rig at the old heading; otherwise there
    // would be no gap to close.
    animal->SetEulerAngles({0, c.to, 0});
    RunFrames(1);
    // The difference is wrapped as well: a heading of 351 reads as -9, and -9 - 350 = -359 wraps
    // to 1.
    EXPECT_NEAR(Signed(Heading() - c.from), c.firstStep, 1e-3f)
        << "expected a first step of " << c.firstStep << " from " << c.from << " to " << c.to << ", got heading "
        << Heading();
    RunSeconds(5.0);
    EXPECT_NEAR(Signed(Heading() - c.to), 0.0f, 1e-2f) << "expected the heading to arrive at " << c.to;
    engine.Destroy(animal);
  }
}

TEST_F(CameraFollowTest, RigSitsBehindTheAnimalAndRisesToItsHeight) {
  SceneObject* animal = MakeAnimal({10, 2, 10}, 90);
  follow->SetPlayerCar(animal);
  RunFrames(1);
  // Binding leaves the rig at the animal's height of 2, and the goal is 1.5 higher. One frame
  // covers 5/60 of that gap, giving 2.125.
  EXPECT_NEAR(rig->Position().y, 2.0f + 1.5f * 5.0f / 60.0f, 1e-4f) << "expected the height to rise at 5 a second";
  RunSeconds(5.0);
  // Heading 90 looks along +X, so six units behind x = 10 is x = 4, and z stays at the animal's
  // 10.
  EXPECT_NEAR(rig->Position().x, 4.0f, 1e-3f) << "expected 6 units behind an animal heading along +X";
  EXPECT_NEAR(rig->Position().y, 3.5f, 1e-3f);
  EXPECT_NEAR(rig->Position().z, 10.0f, 1e-3f);
  const glm::vec3 toAim = glm::normalize(animal->Position() + glm::vec3(0, 1, 0) - rig->Position());
  EXPECT_NEAR(glm::dot(rig->Forward(), toAim), 1.0f, 1e-5f) << "expected the rig aimed one unit above the animal";
}

TEST_F(CameraFollowTest, AnotherModeFreezesTheRigUntilTheAnimalIsBoundAgain) {
  SceneObject* animal = MakeAnimal({0, 0, 0}, 0);
  follow->SetPlayerCar(animal);
  RunSeconds(1.0);
  // The cast value stands for a mode other than TPS, the one mode in which this test expects the
  // rig to follow.
  follow->ChangeCamera(static_cast<CameraFollow::CameraMode>(1));
  const glm::vec3 held = rig->Position();
  animal->SetPosition({20, 0, 0});
  RunSeconds(1.0);
  EXPECT_EQ(rig->Position(), held) << "expected the rig frozen outside TPS";

  // Binding the same animal again is what restores TPS; the test never sets the mode back itself.
  follow->SetPlayerCar(animal);
  EXPECT_EQ(follow->cameraMode, CameraFollow::CameraMode::TPS);
  RunFrames(1);
  EXPECT_GT(rig->Position().x, 15.0f) << "expected the rig following again";
}

TEST_F(CameraFollowTest, RigHoldsStillWhileTheAnimalIsInactiveOrGone) {
  SceneObject* animal = MakeAnimal({0, 0, 0}, 0);
  follow->SetPlayerCar(animal);
  RunFrames(1);
  const glm::vec3 held = rig->Position();
  animal->SetActive(false);
  // Moved while inactive, so a rig that still followed would visibly leave its held position.
  animal->SetPosition({0, 0, 30});
  RunFrames(10);
  EXPECT_EQ(rig->Position(), held) << "expected no follow while the animal is inactive";
  engine.Destroy(animal);
  RunFrames(10);
  EXPECT_EQ(rig->Position(), held) << "expected no follow once the animal is gone";
  // The test never clears this reference; it reads as empty because the object behind it was
  // destroyed.
  EXPECT_FALSE(follow->playerCar);
}

TEST_F(CameraFollowTest, AnimalWithoutABodyKeepsTheRigOnItsPoseEveryFrame) {
  SceneObject* animal = engine.CreateObject("Animal");
  follow->SetPlayerCar(animal);
  // The pose changes after the binding call, so the rig can match it only if the frame binds
  // again. Without a body there is no offset of six units behind or 1.5 above: the rig sits on the
  // animal itself.
  animal->SetPosition({3, 0, 7});
  animal->SetEulerAngles({0, 45, 0});
  RunFrames(1);
  EXPECT_EQ(rig->Position(), animal->Position()) << "expected the rig put back on the animal by the rebinding";
  EXPECT_NEAR(Signed(rig->EulerAngles().x), 10.0f, 1e-3f);
  EXPECT_NEAR(Heading(), 45.0f, 1e-3f);
}

TEST_F(CameraFollowTest, PivotSettlesBackToTheRigsOrigin) {
  SceneObject* pivot = follow->pivot.Get();
  // Pushed off the rig's origin in both position and rotation, so that the return of each can be
  // seen.
  pivot->SetLocalPosition({0, 0.5f, -1});
  pivot->SetLocalEulerAngles({0, 20, 0});
  follow->SetPlayerCar(MakeAnimal({0, 0, 0}, 0));
  RunFrames(1);
  EXPECT_EQ(follow->collisionRot, glm::quat(1, 0, 0, 0)) << "expected the target rotation at rest after one frame";
  // One frame removes 5/60 of the distance, leaving z at about -0.917.
  EXPECT_NEAR(pivot->LocalPosition().z, -1.0f * (1.0f - 5.0f / 60.0f), 1e-5f) << "expected a step of 5 a second";
  RunSeconds(5.0);
  EXPECT_NEAR(glm::length(pivot->LocalPosition()), 0.0f, 1e-4f);
  // A w of 1 or -1 means no rotation, so either sign counts as settled.
  EXPECT_NEAR(std::abs(pivot->LocalRotation().w), 1.0f, 1e-6f);
}

TEST_F(CameraFollowTest, FrozenTimeLeavesTheTargetRotationAlone) {
  follow->SetPlayerCar(MakeAnimal({0, 0, 0}, 0));
  const glm::quat pivotRotation = follow->pivot->LocalRotation();
  // Stopped after the binding and before the first frame, so the component never sees a frame with
  // time in it.
  engine.Time().SetTimeScale(0.0f);
  RunFrames(3);
  // Four zeros are not a rotation, and normalising them would divide by zero. A frame with time
  // replaces them with the identity, as the pivot test shows; a frame without time must neither
  // replace them nor pass them on to the pivot.
  EXPECT_EQ(follow->collisionRot, glm::quat(0, 0, 0, 0)) << "expected the all-zero rotation kept at dt 0";
  EXPECT_EQ(follow->pivot->LocalRotation(), pivotRotation) << "expected the pivot unchanged and finite";
}

}  // namespace
