// The frame description handed to the renderer at the draw step.
#include "support/EngineFixture.h"

#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"

#include <algorithm>

namespace {

// Steps the engine and checks the frame description that the render system gathers from the scene:
// meshes, camera, light, particles and blob shadows. The fixture swaps in a renderer that makes no
// picture and just counts its Draw calls, so the tests need no window or graphics context. A test
// builds its objects, runs a frame and reads the result through Frame(). Changes to the scene show
// there only after another frame has been drawn or a screenshot taken.
class CountingRenderer : public Renderer {
public:
  explicit CountingRenderer(int& draws) : draws_(draws) {}
  void Draw(const FrameDescription& /*frame*/) override { ++draws_; }
  // Reports success without writing a file, which tells its answer apart from the null renderer's
  // false.
  bool Screenshot(const std::string& /*path*/) override { return true; }

private:
  // A reference to the fixture's counter, since the renderer itself is handed over to the render
  // system. The counter must outlive it.
  int& draws_;
};

// The frames are handed to a renderer that makes pictures: the null one is handed none.
class RenderSystemTest : public EngineFixture {
protected:
  // Members are initialised before the constructor's body runs, so the counter is already 0 when
  // the renderer binds to it.
  RenderSystemTest() { engine.Facility<RenderSystem>().UseRenderer(std::make_unique<CountingRenderer>(draws)); }

  const FrameDescription& Frame() { return engine.Facility<RenderSystem>().LastFrame(); }

  // The object is active from the start, unlike the particle systems and lights here: a mesh's
  // settings are read when the frame is described, so they can be set afterwards.
  MeshRenderer* MakeMesh(const std::string& name, PrimitiveMesh mesh, glm::vec4 color, SceneObject* parent = nullptr) {
    SceneObject* object = engine.CreateObject(name, parent);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->material.baseColor = color;
    return renderer;
  }

  // Finds the draw by its object's address. It follows the pointer to get there, so the renderer
  // must still exist.
  bool Drawn(const MeshRenderer* renderer) {
    const auto& meshes = Frame().meshes;
    return std::any_of(meshes.begin(), meshes.end(),
                       [&](const MeshDraw& d) { return d.object == &renderer->Object(); });
  }

  int draws = 0;
};

TEST_F(RenderSystemTest, FrameListsActiveRenderersAndOmitsInactiveOnes) {
  SceneObject* animal = engine.CreateObject("Animal");
  animal->SetPosition({1, 2, 3});
  MeshRenderer* body = MakeMesh("Body", PrimitiveMesh::Capsule, {0.8f, 0.5f, 0.2f, 1.0f}, animal);
  body->Object().SetLocalPosition({0, 1, 0});
  body->Object().SetLocalScale({2, 2, 2});
  MeshRenderer* zone = MakeMesh("Zone", PrimitiveMesh::Box, {0, 1, 0, 0.5f});
  MeshRenderer* hidden = MakeMesh("Hidden", PrimitiveMesh::Sphere, {1, 1, 1, 1});
  // Two separate ways to be left out: this one disables the component alone, the next line
  // deactivates the whole object.
  zone->SetEnabled(false);
  hidden->Object().SetActive(false);
  RunFrames(1);

  ASSERT_EQ(Frame().meshes.size(), 1u) << "expected only the body drawn";
  const MeshDraw& drawn = Frame().meshes[0];
  EXPECT_EQ(drawn.object, &body->Object());
  EXPECT_EQ(drawn.mesh, PrimitiveMesh::Capsule);
  EXPECT_EQ(drawn.material.baseColor, glm::vec4(0.8f, 0.5f, 0.2f, 1.0f));
  // The fourth column of a glm matrix holds the translation: the parent's (1, 2, 3) plus the local
  // (0, 1, 0) gives (1, 3, 3).
  EXPECT_EQ(glm::vec3(drawn.world[3]), glm::vec3(1, 3, 3)) << "expected the world position of the child";
  EXPECT_EQ(drawn.world[0][0], 2.0f) << "expected the object's scale in the world matrix";

  zone->SetEnabled(true);
  hidden->Object().SetActive(true);
  // The body's own object and component stay switched on, so only the parent can keep it out of
  // the frame.
  animal->SetActive(false);
  RunFrames(1);
  EXPECT_TRUE(Drawn(zone)) << "a renderer switched back on is drawn again";
  EXPECT_TRUE(Drawn(hidden));
  EXPECT_FALSE(Drawn(body)) << "expected a renderer under an inactive parent omitted";
}

TEST_F(RenderSystemTest, DestroyedRendererLeavesTheFrameAtOnce) {
  MeshRenderer* prop = MakeMesh("Prop", PrimitiveMesh::Cone, {1, 0, 0, 1});
  RunFrames(1);
  ASSERT_TRUE(Drawn(prop));
  engine.Destroy(&prop->Object());
  RunFrames(1);
  // Checks the whole list, because Drawn(prop) would reach through a pointer to a destroyed
  // object.
  EXPECT_TRUE(Frame().meshes.empty());
}

TEST_F(RenderSystemTest, FrameCarriesTheMainCameraTheLightAndParticles) {
  RunFrames(1);
  EXPECT_FALSE(Frame().camera.has_value()) << "no main camera, no view";
  EXPECT_FALSE(Frame().light.has_value());
  // Without a light the ambient colour is the one a fresh FrameDescription starts with, so the
  // test need not repeat its value.
  EXPECT_EQ(Frame().ambient, FrameDescription{}.ambient);

  SceneObject* cameraObject = engine.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->SetPosition({0, 5, -10});
  cameraObject->AddComponent<Camera>()->fieldOfView = 65.0f;
  SceneObject* sun = engine.CreateObject("Sun", nullptr, false);
  // Unturned, a light shines along +Z; a pitch of 90 degrees swings that down to -Y.
  sun->SetEulerAngles({90, 0, 0});
  auto* light = sun->AddComponent<DirectionalLight>();
  light->color = {1, 0.5f, 0.25f};
  light->intensity = 0.8f;
  light->ambientColor = {0.1f, 0.2f, 0.3f};
  sun->SetActive(true);
  SceneObject* sparks = engine.CreateObject("Sparks", nullptr, false);
  sparks->AddComponent<ParticleSystem>()->burstCount = 12;
  sparks->SetActive(true);
  RunFrames(1);

  ASSERT_TRUE(Frame().camera.has_value());
  EXPECT_EQ(Frame().camera->fieldOfView, 65.0f);
  EXPECT_EQ(Frame().camera->position, glm::vec3(0, 5, -10));
  ASSERT_TRUE(Frame().light.has_value());
  EXPECT_NEAR(Frame().light->direction.y, -1.0f, 1e-5) << "pitched 90 degrees, the sun shines straight down";
  EXPECT_EQ(Frame().light->color, glm::vec3(1, 0.5f, 0.25f));
  EXPECT_EQ(Frame().light->intensity, 0.8f);
  EXPECT_EQ(Frame().ambient, glm::vec3(0.1f, 0.2f, 0.3f));
  // One entry for each particle, not one for each system.
  EXPECT_EQ(Frame().particles.size(), 12u);

  sun->SetActive(false);
  RunFrames(1);
  EXPECT_FALSE(Frame().light.has_value());
  EXPECT_EQ(Frame().ambient, FrameDescription{}.ambient) << "the ambient light goes with its light";
}

TEST_F(RenderSystemTest, EveryFrameReachesTheRendererAndTheNullOneIsHandedNoneAndTakesNoScreenshot) {
  RenderSystem& render = engine.Facility<RenderSystem>();
  RunFrames(3);
  EXPECT_EQ(draws, 3);
  EXPECT_TRUE(render.Screenshot("shot.png")) << "the screenshot is the renderer's";

  render.UseRenderer(std::make_unique<NullRenderer>());
  // Without a mesh in the scene the list would be empty under any renderer, and the check below
  // would prove nothing.
  MakeMesh("Prop", PrimitiveMesh::Box, {1, 0, 0, 1});
  RunFrames(2);
  EXPECT_TRUE(Frame().meshes.empty()) << "expected no frame described for a renderer that draws nothing";
  EXPECT_FALSE(render.Screenshot("/tmp/never-written.png"));
  EXPECT_TRUE(Frame().meshes.empty()) << "nor for its screenshot";
}

TEST_F(RenderSystemTest, WithoutDrawingEveryFrameOnlyScreenshotsDrawTheSceneAsItStands) {
  RenderSystem& render = engine.Facility<RenderSystem>();
  render.SetDrawEveryFrame(false);
  MeshRenderer* prop = MakeMesh("Prop", PrimitiveMesh::Box, {1, 0, 0, 1});
  RunFrames(3);
  EXPECT_EQ(draws, 0) << "expected no frame drawn, got " << draws;
  // Moved after the last frame has run, so x = 4 can only come from a description made for the
  // screenshot itself.
  prop->Object().SetPosition({4, 0, 0});
  EXPECT_TRUE(render.Screenshot("shot.png"));
  // The counting renderer's Screenshot does not touch the counter, so this one draw was asked for
  // by the render system.
  EXPECT_EQ(draws, 1);
  ASSERT_EQ(Frame().meshes.size(), 1u);
  EXPECT_EQ(glm::vec3(Frame().meshes[0].world[3]), glm::vec3(4, 0, 0)) << "expected the scene as it is now";
}

TEST_F(RenderSystemTest, BlobShadowsFollowTheirObjectsWhileActive) {
  SceneObject* animal = engine.CreateObject("Animal", nullptr, false);
  auto* shadow = animal->AddComponent<BlobShadow>();
  shadow->radius = 1.5f;
  shadow->strength = 0.4f;
  animal->SetActive(true);
  // Set after activation, so the shadow has to read its object's position for the frame and not
  // keep the one it was switched on with.
  animal->SetPosition({2, 0.5f, 30});
  RunFrames(1);
  ASSERT_EQ(Frame().shadows.size(), 1u);
  EXPECT_EQ(Frame().shadows[0].position, glm::vec3(2, 0.5f, 30));
  EXPECT_EQ(Frame().shadows[0].radius, 1.5f);
  EXPECT_EQ(Frame().shadows[0].strength, 0.4f);

  animal->SetActive(false);
  RunFrames(1);
  EXPECT_TRUE(Frame().shadows.empty()) << "expected no shadow under an inactive object";
  // Switched on again before being destroyed; otherwise the shadow would be missing just because
  // the object was inactive, and the last check would say nothing about destruction.
  animal->SetActive(true);
  engine.Destroy(animal);
  RunFrames(1);
  EXPECT_TRUE(Frame().shadows.empty()) << "expected no shadow under a destroyed object";
}

}  // namespace
