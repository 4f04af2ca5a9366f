// Spinning and swinging props.
#include "race/RotateObject.h"

#include "support/EngineFixture.h"

#include "platform/object/EulerAngles.h"

#include <algorithm>
#include <cmath>

namespace {

// Folds an angle into -180 to 180, so 330 reads as -30 and swings can be compared with signed
// numbers. The tests make an inactive prop, set its fields, activate it and then sample its local
// angles or rotation over time. Pendulums are checked by their angle at known points of a half
// swing, rotators by comparing quaternions after one second. Motion begins in the first frame
// after activation, so timed checks count from the end of that frame.
float Signed(float degrees) { return std::remainder(degrees, 360.0f); }

class RotateObjectTest : public EngineFixture {
protected:
  // The prop stays inactive so that the caller can set distance, time or speed before the
  // component starts; the start angles are in place before the component is even added.
  RotateObject* MakeProp(RotateObject::Typee type, RotateObject::RotationAxis axis, const glm::vec3& startAngles) {
    SceneObject* prop = engine.CreateObject("Prop", nullptr, false);
    prop->SetLocalEulerAngles(startAngles);
    auto* rotate = prop->AddComponent<RotateObject>();
    rotate->r_type = type;
    rotate->axis = axis;
    return rotate;
  }
  float Angle(const RotateObject* rotate) const {
    // The axis value is used directly as the index into the Euler vector, which works only while
    // X, Y and Z are numbered 0, 1 and 2.
    return Signed(rotate->Object().LocalEulerAngles()[static_cast<int>(rotate->axis)]);
  }
};

TEST_F(RotateObjectTest, PendulumSwingsBetweenMinusAndPlusItsDistanceInHalfSwingsOfItsTime) {
  RotateObject* pendulum = MakeProp(RotateObject::Typee::Pendulum, RotateObject::RotationAxis::Z, {0, 0, 0});
  pendulum->pendulum_dist = 30.0f;
  pendulum->pendumum_time = 0.5f;
  pendulum->Object().SetActive(true);

  RunFrames(1);  // the first frame
  EXPECT_NEAR(Angle(pendulum), -30.0f, 1e-3f) << "expected the swing to start at -30";
  RunSeconds(0.25);
  EXPECT_NEAR(Angle(pendulum), 0.0f, 1e-3f) << "expected the middle halfway through the half swing";
  RunSeconds(0.25);
  EXPECT_NEAR(Angle(pendulum), 30.0f, 1e-3f) << "expected +30 after one half swing";
  RunSeconds(0.5);
  EXPECT_NEAR(Angle(pendulum), -30.0f, 1e-3f) << "expected -30 again after the swing back";

  // The samples above could miss an overshoot between them, so the extremes are gathered frame by
  // frame. Zero is a fitting start for both because it lies inside the swing.
  float lowest = 0.0f, highest = 0.0f;
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames(1);
    lowest = std::min(lowest, Angle(pendulum));
    highest = std::max(highest, Angle(pendulum));
  }
  EXPECT_NEAR(lowest, -30.0f, 1e-3f) << "expected no swing below -30, got " << lowest;
  EXPECT_NEAR(highest, 30.0f, 1e-3f) << "expected no swing beyond +30, got " << highest;
  const glm::vec3 angles = pendulum->Object().LocalEulerAngles();
  EXPECT_NEAR(Signed(angles.x), 0.0f, 1e-3f) << "expected the other axes untouched";
  EXPECT_NEAR(Signed(angles.y), 0.0f, 1e-3f) << "expected the other axes untouched";
}

TEST_F(RotateObjectTest, PendulumSwingsAroundTheAngleItStartsAtEvenWhenWiderThanHalfATurn) {
  RotateObject* pendulum = MakeProp(RotateObject::Typee::Pendulum, RotateObject::RotationAxis::Y, {0, 40, 0});
  // The swing runs from 40 - 100 = -60 to 40 + 100 = 140, a span of 200 degrees. Interpolating by
  // the shortest way would turn 160 degrees through the far side and be at -140 halfway, not at
  // 40.
  pendulum->pendulum_dist = 100.0f;
  pendulum->Object().SetActive(true);
  RunFrames(1);
  EXPECT_NEAR(Angle(pendulum), -60.0f, 1e-3f);
  // The swing time is left at its default, which makes a half swing last one second.
  RunSeconds(0.5);
  EXPECT_NEAR(Angle(pendulum), 40.0f, 1e-3f) << "expected the long way through the start angle";
  RunSeconds(0.5);
  EXPECT_NEAR(Angle(pendulum), 140.0f, 1e-3f);
}

TEST_F(RotateObjectTest, SwitchedOffPendulumWaitsUntilSwitchedOn) {
  RotateObject* pendulum = MakeProp(RotateObject::Typee::Pendulum, RotateObject::RotationAxis::Z, {0, 0, 10});
  pendulum->pendulum_dist = 20.0f;
  // Disabled before the object is activated, so the pendulum gets no frame in which it could take
  // its first position.
  pendulum->SetEnabled(false);
  pendulum->Object().SetActive(true);
  RunSeconds(1.0);
  EXPECT_NEAR(Angle(pendulum), 10.0f, 1e-3f) << "expected no swing while switched off";
  pendulum->SetEnabled(true);
  RunFrames(1);
  EXPECT_NEAR(Angle(pendulum), -10.0f, 1e-3f) << "expected the swing to start when switched on";
}

// One rotator case; the expected Euler angles equal the speed on the chosen axis because the turn
// is measured over exactly one second.
struct Spin {
  RotateObject::RotationAxis axis;
  float speed;
  glm::vec3 expectedAfterOneSecond;
};

TEST_F(RotateObjectTest, RotatorTurnsAboutItsOwnAxisAtItsSpeed) {
  const Spin spins[] = {
      {RotateObject::RotationAxis::Y, 90.0f, {0, 90, 0}},
      {RotateObject::RotationAxis::X, -45.0f, {-45, 0, 0}},
      {RotateObject::RotationAxis::Z, 30.0f, {0, 0, 30}},
  };
  for (const Spin& spin : spins) {
    RotateObject* rotator = MakeProp(RotateObject::Typee::Rotation, spin.axis, {0, 0, 0});
    rotator->speed = spin.speed;
    rotator->Object().SetActive(true);
    RunFrames(1);  // the frame it is added in does not turn it
    const glm::quat start = rotator->Object().LocalRotation();
    RunSeconds(1.0);
    // Multiplying on the right applies the turn in the prop's own frame, which is what makes it a
    // turn about its own axis.
    const glm::quat expected = start * QuatFromEuler(spin.expectedAfterOneSecond);
    // A quaternion and its negative stand for the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(rotator->Object().LocalRotation(), expected)), 1.0f, 1e-5f)
        << "expected a turn of " << spin.speed << " degrees a second about axis " << static_cast<int>(spin.axis);
  }
}

TEST_F(RotateObjectTest, RotatorWithSpeedZeroStaysExactlyWhereItIs) {
  RotateObject* rotator = MakeProp(RotateObject::Typee::Rotation, RotateObject::RotationAxis::Y, {10, 20, 30});
  // `speed` is not set, so this also relies on its default being zero. The comparison at the end
  // is exact: even rounding from repeated tiny turns would fail it.
  rotator->Object().SetActive(true);
  const glm::quat start = rotator->Object().LocalRotation();
  RunSeconds(2.0);
  EXPECT_EQ(rotator->Object().LocalRotation(), start);
}

}  // namespace
