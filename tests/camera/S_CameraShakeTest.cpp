// The camera shake: random offsets around the rest position for a while, then exactly at rest.
#include "camera/S_CameraShake.h"

#include "support/EngineFixture.h"

#include "platform/os/Random.h"
#include "platform/render/Camera.h"

namespace {

// Not zero, so an object put back at its parent's origin would not pass for one at rest.
const glm::vec3 kRest{1, 2, 3};

class S_CameraShakeTest : public EngineFixture {
protected:
  void SetUp() override {
    // A fixed seed repeats the same offsets in each run, which keeps the count of moved frames
    // below steady.
    Random::Seed(7);
    SceneObject* parent = engine.CreateObject("Rig");
    // Moves the parent away from the origin, so that mixing up local and world positions shows.
    parent->SetPosition({50, 0, 0});
    SceneObject* object = engine.CreateObject("Shaken", parent);
    object->SetLocalPosition(kRest);
    shake = object->AddComponent<S_CameraShake>();
    // Switched off, it shakes only when asked.
    shake->SetEnabled(false);
    // The component is off, so the test gives it the position to shake around.
    shake->originalPos = kRest;
  }

  void AddMainCamera() {
    SceneObject* camera = engine.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
  }

  // Measured in the parent's space, like kRest.
  float Offset() const { return glm::distance(shake->Object().LocalPosition(), kRest); }

  S_CameraShake* shake = nullptr;
};

TEST_F(S_CameraShakeTest, ShakeStaysWithinItsAmountForItsDurationThenRestsExactly) {
  AddMainCamera();
  RunFrames(1);
  EXPECT_EQ(S_CameraShake::instance.Get(), shake);
  shake->Shake(0.5f, 0.2f);
  // The first of 30 samples is taken right after the call, before any frame, and the loop adds 29.
  int moved = Offset() > 0.0f ? 1 : 0;
  for (int frame = 1; frame < 30; ++frame) {
    RunFrames(1);
    ASSERT_LE(Offset(), 0.2f + 1e-6f) << "expected within 0.2 of the rest position at frame " << frame;
    if (Offset() > 0.0f) ++moved;
  }
  EXPECT_GT(moved, 20) << "expected the object shaken nearly every frame, got " << moved << " of 30";
  // The thirtieth frame completes the 0.5 s. From then on the position must equal the rest
  // exactly, with no tolerance.
  RunFrames(1);
  EXPECT_EQ(shake->Object().LocalPosition(), kRest) << "expected exactly the rest position after 0.5 s";
  RunFrames(10);
  EXPECT_EQ(shake->Object().LocalPosition(), kRest);
}

TEST_F(S_CameraShakeTest, NewShakeReplacesTheOneRunning) {
  AddMainCamera();
  shake->Shake(5.0f, 0.2f);
  RunFrames(3);
  // Comes after only three frames of a 5-s shake. Were the old one still running, offsets up to
  // 0.2 would break the 0.05 limit, and the object would still be moving at the end.
  shake->Shake(0.1f, 0.05f);
  for (int frame = 1; frame < 6; ++frame) {
    RunFrames(1);
    ASSERT_LE(Offset(), 0.05f + 1e-6f) << "expected only the new, smaller shake at frame " << frame;
  }
  RunFrames(10);
  EXPECT_EQ(shake->Object().LocalPosition(), kRest) << "expected the long shake gone with the short one";
}

TEST_F(S_CameraShakeTest, WithoutAMainCameraNothingShakes) {
  shake->Shake(0.5f, 0.2f);
  RunFrames(10);
  EXPECT_EQ(shake->Object().LocalPosition(), kRest);

  SceneObject* untagged = engine.CreateObject("Camera");
  untagged->AddComponent<Camera>();
  shake->Shake(0.5f, 0.2f);
  // Checked straight after the call, so not even a first offset may be applied.
  EXPECT_EQ(shake->Object().LocalPosition(), kRest) << "expected a camera not tagged MainCamera not to count";
}

// While enabled, each frame takes the current position as its rest, so the offsets add up. Only
// the single step is limited to 0.1; the distance from kRest is not.
TEST_F(S_CameraShakeTest, SwitchedOnItShakesEachFrameFromWhereTheLastFrameLeftIt) {
  AddMainCamera();
  shake->SetEnabled(true);
  RunFrames(1);
  for (int frame = 0; frame < 20; ++frame) {
    const glm::vec3 before = shake->Object().LocalPosition();
    RunFrames(1);
    EXPECT_EQ(shake->originalPos, before) << "expected the rest taken from the last frame's position";
    ASSERT_LE(glm::distance(shake->Object().LocalPosition(), before), 0.1f + 1e-6f);
  }
}

}  // namespace
