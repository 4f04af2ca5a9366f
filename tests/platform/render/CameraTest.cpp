// The main-camera lookup and the view a camera hands to the renderer.
#include "support/EngineFixture.h"

#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

// Checks which camera is picked as the main one and what its view does to points in the world.
// MakeCamera builds tagged cameras for the lookup, and Project runs a point through the view and
// projection matrices, so the tests can speak of left, right, up and the screen's edge without
// looking at the matrices themselves.
class CameraTest : public EngineFixture {
protected:
  Camera* MakeCamera(const std::string& name, const std::string& tag, bool active = true) {
    SceneObject* object = engine.CreateObject(name, nullptr, active);
    object->tag = tag;
    return object->AddComponent<Camera>();
  }

  // Normalised device coordinates of a world point, seen by `camera` on a square screen.
  static glm::vec3 Project(const Camera& camera, const glm::vec3& world) {
    const CameraView view = camera.View();
    const glm::vec4 clip = view.Projection(1.0f) * view.view * glm::vec4(world, 1.0f);
    // The division is meaningful only for points in front of the camera. Behind it w is negative
    // and the signs flip, which is why the test for such a point looks at w directly.
    return glm::vec3(clip) / clip.w;
  }
};

TEST_F(CameraTest, MainCameraIsTheFirstActiveEnabledOneTaggedMainCamera) {
  EXPECT_EQ(Camera::Main(engine), nullptr) << "a scene without cameras has no main camera";
  MakeCamera("Untagged", "Untagged");
  EXPECT_EQ(Camera::Main(engine), nullptr) << "expected an untagged camera ignored";

  // Each of the next three fails a single condition: its object is inactive, its camera is
  // disabled, or it has the tag but no camera.
  MakeCamera("Inactive", "MainCamera", false);
  Camera* disabled = MakeCamera("Disabled", "MainCamera");
  disabled->SetEnabled(false);
  SceneObject* taggedWithout = engine.CreateObject("NoCamera");
  taggedWithout->tag = "MainCamera";
  EXPECT_EQ(Camera::Main(engine), nullptr);

  Camera* main = MakeCamera("Main", "MainCamera");
  MakeCamera("Later", "MainCamera");
  EXPECT_EQ(Camera::Main(engine), main) << "expected 'Main', got "
                                        << (Camera::Main(engine) ? Camera::Main(engine)->Object().name : "none");
  // It was created before 'Main', so it takes over as soon as it qualifies; the earlier answer is
  // not kept.
  disabled->SetEnabled(true);
  EXPECT_EQ(Camera::Main(engine), disabled) << "once enabled, the earlier camera is the main one";
}

TEST_F(CameraTest, ViewLooksAlongTheObjectsForward) {
  Camera* camera = MakeCamera("Main", "MainCamera");
  camera->Object().SetPosition({0, 2, -10});

  const glm::vec3 ahead = Project(*camera, {0, 2, 0});
  EXPECT_NEAR(ahead.x, 0.0f, 1e-5);
  EXPECT_NEAR(ahead.y, 0.0f, 1e-5);
  EXPECT_GT(ahead.z, -1.0f);
  EXPECT_LT(ahead.z, 1.0f);
  EXPECT_GT(Project(*camera, {1, 2, 0}).x, 0.0f) << "+X is to the right of the screen";
  EXPECT_GT(Project(*camera, {0, 3, 0}).y, 0.0f) << "+Y is up on the screen";
  const CameraView view = camera->View();
  EXPECT_LT((view.Projection(1.0f) * view.view * glm::vec4(0, 2, -20, 1)).w, 0.0f) << "behind the camera";

  // Turned to head along +X, and scaled, which must not matter.
  camera->Object().SetEulerAngles({0, 90, 0});
  camera->Object().SetLocalScale({3, 3, 3});
  const glm::vec3 turned = Project(*camera, {10, 2, -10});
  EXPECT_NEAR(turned.x, 0.0f, 1e-5);
  EXPECT_NEAR(turned.y, 0.0f, 1e-5);
  EXPECT_LT(Project(*camera, {10, 2, -9}).x, 0.0f) << "+Z is on the left when heading along +X";
}

TEST_F(CameraTest, FieldOfViewWidensWhatFitsOnScreen) {
  Camera* camera = MakeCamera("Main", "MainCamera");
  // The field of view is the full vertical angle, so half of it counts: 30 degrees takes in 26.6
  // and 22.5 does not. On screen y comes to about 0.87 and 1.21, with the edge at 1.
  const glm::vec3 edge{0, 1, 2};  // 26.6 degrees above the axis
  camera->fieldOfView = 60.0f;
  EXPECT_LT(Project(*camera, edge).y, 1.0f) << "inside a 60 degree view";
  camera->fieldOfView = 45.0f;
  EXPECT_GT(Project(*camera, edge).y, 1.0f) << "outside a 45 degree view";
  EXPECT_FLOAT_EQ(camera->View().fieldOfView, 45.0f);
}

}  // namespace
