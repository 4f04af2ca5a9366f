// An animator's memory of the euler angles it gave its parts: the rotation it makes, the angles it
// keeps, and when it lets go of them.
#include "platform/anim/EulerPoses.h"

#include "platform/object/EulerAngles.h"
#include "support/EngineFixture.h"

#include <cstring>

namespace {

bool SameBits(const glm::quat& a, const glm::quat& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string Text(const glm::quat& q) {
  return "(" + std::to_string(q.w) + ", " + std::to_string(q.x) + ", " + std::to_string(q.y) + ", " +
         std::to_string(q.z) + ")";
}

class EulerPosesTest : public EngineFixture {
protected:
  SceneObject* part = engine.CreateObject("part");
  SceneObject* twin = engine.CreateObject("twin");
  EulerPoses poses;
};

struct PoseStep {
  glm::vec3 degrees;
  glm::bvec3 set;
};

TEST_F(EulerPosesTest, MakesTheRotationThatSettingTheAnglesMakes) {
  // Frame after frame, the kept angles are the ones the twin reads back and sets again; the
  // rotations agree to the last bit wherever the twin's read-back gives the same angles, and to
  // float rounding otherwise.
  const PoseStep steps[] = {
      {{10, 0, 0}, {true, true, true}},      {{20, 0, 0}, {true, false, false}}, {{-35, 0, 0}, {true, false, false}},
      {{0, 75, 0}, {false, true, false}},    {{0, 75, 0}, {false, true, false}}, {{0, 0, -20}, {false, false, true}},
      {{-0.0f, 0, 0}, {true, false, false}}, {{5, 300, 40}, {true, true, true}},
  };
  part->SetLocalEulerAngles({0, 30, 0});
  twin->SetLocalEulerAngles({0, 30, 0});
  for (const PoseStep& step : steps) {
    poses.SetAngles(*part, step.degrees, step.set);
    glm::vec3 angles = twin->LocalEulerAngles();
    for (int axis = 0; axis < 3; ++axis)
      if (step.set[axis]) angles[axis] = step.degrees[axis];
    twin->SetLocalEulerAngles(angles);
    const float apart = 1.0f - std::abs(glm::dot(part->LocalRotation(), twin->LocalRotation()));
    EXPECT_LT(apart, 1e-6f) << "after (" << step.degrees.x << ", " << step.degrees.y << ", " << step.degrees.z
                            << "): expected " << Text(twin->LocalRotation()) << ", got " << Text(part->LocalRotation());
  }
  // All three angles given: no read-back on either side, so the very same bits.
  poses.SetAngles(*part, {12.5f, 200, -7}, {true, true, true});
  twin->SetLocalEulerAngles({12.5f, 200, -7});
  EXPECT_TRUE(SameBits(part->LocalRotation(), twin->LocalRotation()))
      << "expected " << Text(twin->LocalRotation()) << ", got " << Text(part->LocalRotation());
}

TEST_F(EulerPosesTest, KeepsTheAnglesItGaveUntilSomethingElseTurnsThePart) {
  // A pitch past 90 degrees cannot be read back from a rotation (it reads as a turned-round heading
  // and roll), so the kept heading shows whether the angles were kept or read back.
  poses.SetAngles(*part, {120, 0, 0}, {true, true, true});
  poses.SetAngles(*part, {0, 15, 0}, {false, true, false});
  const glm::quat kept = QuatFromEuler({120, 15, 0});
  EXPECT_TRUE(SameBits(part->LocalRotation(), kept))
      << "expected the pitch it gave kept: " << Text(kept) << ", got " << Text(part->LocalRotation());

  part->SetLocalEulerAngles({0, 0, 50});
  poses.SetAngles(*part, {10, 0, 0}, {true, false, false});
  const glm::quat readBack = QuatFromEuler({10, 0, 50});
  EXPECT_LT(1.0f - std::abs(glm::dot(part->LocalRotation(), readBack)), 1e-6f)
      << "expected the roll another turn gave it kept: " << Text(readBack) << ", got " << Text(part->LocalRotation());
}

TEST_F(EulerPosesTest, TheSameAnglesAgainLeaveThePartAsItIs) {
  poses.SetAngles(*part, {10, 20, 30}, {true, true, true});
  const std::uint64_t posed = part->WorldVersion();
  poses.SetAngles(*part, {10, 20, 30}, {true, true, true});
  EXPECT_EQ(part->WorldVersion(), posed) << "the same pose again remade the world pose";
  poses.SetAngles(*part, {11, 20, 30}, {true, true, true});
  EXPECT_NE(part->WorldVersion(), posed) << "a new pitch did not reach the world pose";
}

TEST_F(EulerPosesTest, ACopyRemembersNothing) {
  poses.SetAngles(*part, {120, 0, 0}, {true, true, true});
  EulerPoses copy = poses;
  copy.SetAngles(*part, {0, 15, 0}, {false, true, false});
  // Without the kept pitch of 120 the part's angles are read back: pitch 60, heading and roll 180.
  const glm::quat readBack = QuatFromEuler({60, 15, 180});
  EXPECT_LT(1.0f - std::abs(glm::dot(part->LocalRotation(), readBack)), 1e-6f)
      << "expected " << Text(readBack) << ", got " << Text(part->LocalRotation());
}

}  // namespace
