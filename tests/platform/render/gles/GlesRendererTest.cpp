// What the GL ES renderer puts on screen, read back from its screenshots: lit meshes, the sky, blob
// shadows, particles, the UI (panels, radial fills, text, group opacity), the fade, and the canvas
// following the window's size. Colours are checked by region, not pixel for pixel.
#include "platform/render/gles/OffscreenFixture.h"

#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpotLight.h"
#include "platform/tween/ScreenFader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

constexpr glm::vec3 kPanelColour{0.1f, 0.3f, 0.9f};

class GlesRendererTest : public OffscreenFixture {
protected:
  // Looking along +Z from the origin, onto a black background, lit from behind.
  Camera& MakeCamera(CameraClear clear = CameraClear::SolidColor) {
    SceneObject* object = engine.CreateObject("Main Camera");
    object->tag = "MainCamera";
    Camera* camera = object->AddComponent<Camera>();
    camera->clear = clear;
    camera->backgroundColor = glm::vec3(0.0f);
    return *camera;
  }
  void MakeLight(glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    SceneObject* object = engine.CreateObject("Sun", nullptr, false);
    object->SetEulerAngles(eulerDegrees);
    DirectionalLight* light = object->AddComponent<DirectionalLight>();
    light->color = glm::vec3(1.0f);
    light->ambientColor = glm::vec3(0.2f);
    light->groundColor = glm::vec3(0.2f);
    object->SetActive(true);
  }
  MeshRenderer& MakeMesh(PrimitiveMesh mesh, glm::vec3 position, glm::vec3 scale, glm::vec4 colour) {
    SceneObject* object = engine.CreateObject("Mesh");
    object->SetPosition(position);
    object->SetLocalScale(scale);
    MeshRenderer* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->material.baseColor = colour;
    return *renderer;
  }
  SceneObject* MakeCanvas() {
    SceneObject* object = engine.CreateObject("Canvas");
    object->AddComponent<Canvas>();
    return object;
  }
  // A fixed-size element at `anchor` of the canvas with its pivot there too.
  SceneObject* Place(SceneObject* parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    SceneObject* object = engine.CreateObject("Element", parent);
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->Place(anchor, size, position);
    rect->pivot = anchor;
    return object;
  }
  Image* MakePanel(SceneObject* canvas) {
    Image* image = Place(canvas, {0, 1}, {300, 150}, {20, -20})->AddComponent<Image>();
    image->color = glm::vec4(kPanelColour, 1.0f);
    return image;
  }
  static glm::ivec3 At(const Picture& picture, glm::ivec2 pixel) { return picture.At(pixel.x, pixel.y); }
  // Where a world point lands on the screen, in pixels from the bottom-left.
  glm::ivec2 OnScreen(const Camera& camera, glm::vec3 point) {
    const CameraView view = camera.View();
    const glm::vec4 clip = view.Projection(static_cast<float>(kSize.x) / kSize.y) * view.view * glm::vec4(point, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::ivec2((ndc * 0.5f + 0.5f) * glm::vec2(kSize));
  }
};

TEST_F(GlesRendererTest, ShowsALitBoxAPanelAndText) {
  MakeCamera();
  MakeLight();
  MakeMesh(PrimitiveMesh::Box, {0, 0, 5}, {2, 2, 2}, {0.8f, 0.1f, 0.1f, 1.0f});
  SceneObject* canvas = MakeCanvas();
  MakePanel(canvas);
  Text* text = Place(canvas, {1, 0}, {400, 100}, {-20, 20})->AddComponent<Text>();
  text->text = "HELLO";
  text->fontSize = 60;
  RunFrames(2);
  const Picture picture = Shoot();
  ASSERT_EQ(picture.width, kSize.x);
  ASSERT_EQ(picture.height, kSize.y);

  std::set<std::tuple<int, int, int>> colours;
  for (int y = 0; y < kSize.y; y += 4)
    for (int x = 0; x < kSize.x; x += 4) colours.insert({picture.At(x, y).r, picture.At(x, y).g, picture.At(x, y).b});
  EXPECT_GE(colours.size(), 4u) << "expected a picture, not a blank screen";

  // The face towards the camera takes the light fully: 0.8 × (0.2 ambient + 1) of red. Were the faces
  // wound the wrong way, the back face would show, lit by the ambient light alone.
  const glm::ivec3 lit(245, 31, 31);
  const glm::ivec2 centre = kSize / 2;
  EXPECT_EQ(picture.CountNear(centre - 20, centre + 20, lit, 6), 41 * 41)
      << "expected the lit red box in the middle, got " << picture.At(centre.x, centre.y);

  // The panel: 300 × 150 layout units 20 in from the top-left corner, at half scale on this screen.
  const glm::ivec3 panel(glm::round(kPanelColour * 255.0f));
  EXPECT_EQ(picture.CountNear({12, kSize.y - 83}, {158, kSize.y - 12}, panel, 2), 147 * 72)
      << "expected the panel's colour over its rect, got " << picture.At(80, kSize.y - 40);
  EXPECT_EQ(picture.CountNear({162, kSize.y - 83}, {200, kSize.y - 12}, panel, 2), 0) << "expected nothing beside it";

  // The text: white strokes on the black background inside its rect, and nothing outside it.
  const int strokes = picture.CountNear({430, 10}, {629, 59}, {255, 255, 255}, 40);
  EXPECT_GT(strokes, 300) << "expected the text's glyphs, got " << strokes << " white pixels";
  EXPECT_LT(strokes, 200 * 50 / 2) << "expected glyphs, not a filled block";
  EXPECT_EQ(picture.CountNear({430, 70}, {629, 120}, {0, 0, 0}, 0), 200 * 51) << "expected black above the text";
}

// The glyph atlas grows when a text brings more characters than it has room for: a text on screen
// before then looks the same after.
TEST_F(GlesRendererTest, TextStaysTheSameWhenTheGlyphAtlasGrows) {
  MakeCamera();
  SceneObject* canvas = MakeCanvas();
  Text* hello = Place(canvas, {1, 0}, {400, 100}, {-20, 20})->AddComponent<Text>();
  hello->text = "HELLO";
  hello->fontSize = 60;
  RunFrames(2);
  const Picture before = Shoot();

  // Every Latin letter with its accents: more characters than the atlas starts with room for.
  std::string letters;
  for (char32_t codepoint = 0x21; codepoint < 0x180; ++codepoint) {
    if (codepoint >= 0x7f && codepoint < 0xa1) continue;
    if (codepoint < 0x80) {
      letters += static_cast<char>(codepoint);
    } else {
      letters += static_cast<char>(0xc0 | (codepoint >> 6));
      letters += static_cast<char>(0x80 | (codepoint & 0x3f));
    }
  }
  Text* many = Place(canvas, {0, 1}, {1200, 400}, {20, -20})->AddComponent<Text>();
  many->text = letters;
  many->fontSize = 20;
  // The screenshot's frame is the one in which the atlas grows.
  render.SetDrawEveryFrame(false);
  RunFrames(1);
  const Picture after = Shoot();

  int changed = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 400; x < kSize.x; ++x) changed += before.At(x, y) != after.At(x, y);
  EXPECT_EQ(changed, 0) << "expected the earlier text's pixels unchanged";
  EXPECT_GT(after.CountNear({10, 150}, {610, 350}, {255, 255, 255}, 60), 500) << "expected the new text drawn too";
}

TEST_F(GlesRendererTest, MeshesCoverEachOtherInTheirOrderWhateverTheirShapes) {
  Camera& camera = MakeCamera();
  MakeLight();
  // Two boxes in one place: the later one shows, whether a mesh of another shape comes between them
  // (left) or not (right). A mirrored box (below) shows its outer faces.
  const glm::vec4 red{0.9f, 0.1f, 0.1f, 1.0f}, green{0.1f, 0.9f, 0.1f, 1.0f}, blue{0.1f, 0.1f, 0.9f, 1.0f};
  MakeMesh(PrimitiveMesh::Box, {-1.5f, 0.5f, 5}, glm::vec3(1), red);
  MakeMesh(PrimitiveMesh::Sphere, {0, 0.5f, 5}, glm::vec3(0.5f), blue);
  MakeMesh(PrimitiveMesh::Box, {-1.5f, 0.5f, 5}, glm::vec3(1), green);
  MakeMesh(PrimitiveMesh::Box, {1.5f, 0.5f, 5}, glm::vec3(1), red);
  MakeMesh(PrimitiveMesh::Box, {1.5f, 0.5f, 5}, glm::vec3(1), green);
  MakeMesh(PrimitiveMesh::Box, {0, -1.2f, 5}, {-1, 1, 1}, blue);
  RunFrames(1);
  const Picture picture = Shoot();
  for (const float x : {-1.5f, 1.5f}) {
    const glm::ivec3 front = At(picture, OnScreen(camera, {x, 0.5f, 4.5f}));
    EXPECT_GT(front.g, 2 * front.r) << "expected the later, green box in front at x " << x << ", got " << front;
  }
  const glm::ivec3 mirrored = At(picture, OnScreen(camera, {0, -1.2f, 4.5f}));
  // Lit from behind the camera: its inner faces would take the ambient light alone.
  EXPECT_GT(mirrored.b, 150) << "expected the lit front of the mirrored blue box, got " << mirrored;
}

TEST_F(GlesRendererTest, MeshesOfOneShapeShareADrawCallAndWhatReachesInAtAnEdgeStillShows) {
  Camera& camera = MakeCamera();
  MakeLight();
  // Boxes and small spheres in turn across the view, and cones behind the camera: one draw call for
  // the boxes and one for the small spheres, none for the cones.
  for (int i = 0; i < 10; ++i) {
    const float x = -3.0f + 0.6f * static_cast<float>(i);
    MakeMesh(i % 2 ? PrimitiveMesh::Sphere : PrimitiveMesh::Box, {x, -1.0f, 8}, glm::vec3(0.4f), {0.2f, 0.2f, 0.9f, 1});
  }
  for (int i = 0; i < 5; ++i) MakeMesh(PrimitiveMesh::Cone, {float(i), 0, -4}, glm::vec3(1), {0.9f, 0.9f, 0.9f, 1});
  // A long red box lying beyond the right edge whose end reaches 2 % of the width in, and a green
  // ball whose round side alone reaches in over the bottom edge (large on screen: a draw call of its
  // own, at full detail).
  const float depth = 5.0f;
  const float halfWidth = depth * std::tan(glm::radians(0.5f * camera.fieldOfView)) * kSize.x / kSize.y;
  const float halfHeight = depth * std::tan(glm::radians(0.5f * camera.fieldOfView));
  MakeMesh(PrimitiveMesh::Box, {halfWidth * 0.98f + 2.0f, 1.0f, depth}, {4.0f, 0.3f, 0.3f}, {0.9f, 0.1f, 0.1f, 1});
  MakeMesh(PrimitiveMesh::Sphere, {0.0f, -halfHeight - 0.45f, depth}, glm::vec3(1.0f), {0.1f, 0.9f, 0.1f, 1});
  RunFrames(1);
  const Picture picture = Shoot();
  const auto& renderer = dynamic_cast<const GlesRenderer&>(render.GetRenderer());
  EXPECT_EQ(renderer.LastDrawCalls(), 3) << "expected one draw call for each shape and detail in view";

  const glm::ivec2 poleEnd = OnScreen(camera, {halfWidth, 1.0f, depth - 0.15f});
  const glm::ivec3 pole = picture.At(kSize.x - 2, poleEnd.y);
  EXPECT_GT(pole.r, 2 * pole.g) << "expected the pole's end at the right edge, got " << pole;
  const glm::ivec3 ball = picture.At(kSize.x / 2, 1);
  EXPECT_GT(ball.g, 2 * ball.r) << "expected the ball's top at the bottom edge, got " << ball;
}

TEST_F(GlesRendererTest, DrawnIntoTheWindowsOwnFramebufferTheFrameIsTheSame) {
  MakeCamera(CameraClear::Sky);
  MakeLight({30, 20, 0});
  MakeMesh(PrimitiveMesh::Capsule, {0, 0, 6}, {1, 2, 1}, {0.8f, 0.5f, 0.1f, 1.0f});
  MakeMesh(PrimitiveMesh::Box, {1, 0, 5}, {1, 1, 1}, {0.2f, 0.6f, 0.9f, 0.5f});
  MakePanel(MakeCanvas());
  RunFrames(1);
  const Picture ownPicture = Shoot();
  render.UseRenderer(std::make_unique<GlesRenderer>(engine, GlesRenderer::GameFonts(AssetFiles(ProgramAssetsFolder())),
                                                    GlesRenderer::FrameTarget::Window));
  RunFrames(1);
  const Picture window = Shoot();
  ASSERT_EQ(window.width, ownPicture.width);
  ASSERT_EQ(window.height, ownPicture.height);
  // Rounding in the shaders may differ by a step here and there, nothing more.
  std::size_t differing = 0;
  int largest = 0;
  for (std::size_t i = 0; i < window.rgb.size(); ++i)
    if (window.rgb[i] != ownPicture.rgb[i]) {
      ++differing;
      largest = std::max(largest, std::abs(window.rgb[i] - ownPicture.rgb[i]));
    }
  EXPECT_LE(largest, 1) << "expected the same picture in the window's framebuffer, got values off by " << largest;
  EXPECT_LE(differing, window.rgb.size() / 1000)
      << "expected the same picture in the window's framebuffer, got " << differing << " values off";
}

TEST_F(GlesRendererTest, SkyRunsFromTheHorizonColourToTheTopColour) {
  Camera& camera = MakeCamera(CameraClear::Sky);
  camera.skyHorizonColor = {1.0f, 0.5f, 0.0f};
  camera.skyTopColor = {0.0f, 0.0f, 1.0f};
  RunFrames(1);
  const Picture picture = Shoot();
  const glm::ivec3 horizon = picture.At(kSize.x / 2, kSize.y / 2);
  EXPECT_EQ(picture.CountNear({0, 0}, {kSize.x - 1, kSize.y / 2 - 1}, {255, 128, 0}, 2), kSize.x * kSize.y / 2)
      << "expected the horizon colour at and below the level of the eye, got " << horizon;
  const glm::ivec3 top = picture.At(kSize.x / 2, kSize.y - 1);
  EXPECT_GT(top.b, 128) << "expected the sky bluer towards the top, got " << top;
  EXPECT_LT(top.r, 128) << "expected less of the horizon colour towards the top, got " << top;
}

TEST_F(GlesRendererTest, BlobShadowDarkensTheGroundRightBelowItsObject) {
  Camera& camera = MakeCamera();
  camera.Object().SetPosition({0, 6, -6});
  camera.Object().SetEulerAngles({45, 0, 0});
  MakeLight({90, 0, 0});
  MakeMesh(PrimitiveMesh::Plane, {0, 0, 0}, {40, 1, 40}, {0.6f, 0.6f, 0.6f, 1.0f});
  SceneObject* caster = engine.CreateObject("Animal", nullptr, false);
  caster->SetPosition({0, 1, 0});
  BlobShadow* shadow = caster->AddComponent<BlobShadow>();
  shadow->radius = 1.5f;
  shadow->strength = 0.6f;
  caster->SetActive(true);
  RunFrames(1);
  const Picture picture = Shoot();

  const glm::ivec3 ground(glm::round(0.6f * 1.2f * 255.0f));
  const glm::ivec2 below = OnScreen(camera, {0, 0, 0});
  const glm::ivec2 aside = OnScreen(camera, {4, 0, 0});
  EXPECT_EQ(picture.CountNear(aside, aside, ground, 2), 1)
      << "expected the lit ground away from the shadow, got " << picture.At(aside.x, aside.y);
  const glm::ivec3 shaded = picture.At(below.x, below.y);
  EXPECT_LT(shaded.r, ground.r * 0.7f) << "expected the ground under the object darker, got " << shaded;
  EXPECT_GT(shaded.r, ground.r * 0.2f) << "expected a soft shadow, not black, got " << shaded;
}

// The sun grazes the floor, so the floor takes the sky's ambient light (never the ground's: it faces
// up) and, in its pool, the spotlight's.
TEST_F(GlesRendererTest, SpotlightLightsItsPoolOnAFloorLitByTheSkyAbove) {
  Camera& camera = MakeCamera();
  camera.Object().SetPosition({0, 6, -6});
  camera.Object().SetEulerAngles({45, 0, 0});
  MakeLight();
  engine.FindObjectOfType<DirectionalLight>()->groundColor = glm::vec3(0.8f);
  MakeMesh(PrimitiveMesh::Plane, {0, 0, 0}, {40, 1, 40}, {0.6f, 0.6f, 0.6f, 1.0f});
  SceneObject* lamp = engine.CreateObject("Lamp", nullptr, false);
  lamp->SetPosition({0, 3, 0});
  lamp->SetEulerAngles({90, 0, 0});
  SpotLight* spot = lamp->AddComponent<SpotLight>();
  spot->color = glm::vec3(1.0f);
  spot->innerAngle = 10.0f;
  spot->outerAngle = 20.0f;
  spot->range = 100.0f;
  lamp->SetActive(true);
  RunFrames(1);
  const Picture picture = Shoot();

  const glm::ivec2 aside = OnScreen(camera, {4, 0, 0});
  const glm::ivec3 skyLit(glm::round(0.6f * 0.2f * 255.0f));
  EXPECT_EQ(picture.CountNear(aside, aside, skyLit, 2), 1)
      << "expected the floor away from the pool lit by the sky alone, got " << picture.At(aside.x, aside.y);
  const glm::ivec2 pool = OnScreen(camera, {0, 0, 0});
  const glm::ivec3 spotLit(glm::round(0.6f * 1.2f * 255.0f));
  EXPECT_EQ(picture.CountNear(pool, pool, spotLit, 3), 1)
      << "expected the pool lit by the spotlight in full, got " << picture.At(pool.x, pool.y);
}

TEST_F(GlesRendererTest, ParticlesFaceTheCameraInFrontOfTheScene) {
  MakeCamera();
  MakeLight();
  SceneObject* sparks = engine.CreateObject("Sparks", nullptr, false);
  sparks->SetPosition({0, 0, 5});
  ParticleSystem* system = sparks->AddComponent<ParticleSystem>();
  system->burstCount = 1;
  system->startSpeed = 0.0f;
  system->startSize = 1.0f;
  system->lifetime = 10.0f;
  system->startColor = {0.0f, 1.0f, 0.0f, 1.0f};
  sparks->SetActive(true);
  MakeMesh(PrimitiveMesh::Box, {0, 0, 8}, {4, 4, 1}, {0.8f, 0.1f, 0.1f, 1.0f});
  RunFrames(2);
  const Picture picture = Shoot();
  const glm::ivec2 centre = kSize / 2;
  EXPECT_EQ(picture.CountNear(centre - 10, centre + 10, {0, 255, 0}, 2), 21 * 21)
      << "expected the green particle over the box behind it, got " << picture.At(centre.x, centre.y);
}

TEST_F(GlesRendererTest, RadialFillShowsTheTurnClockwiseFromTheTop) {
  MakeCamera();
  Image* ring = Place(MakeCanvas(), {0.5f, 0.5f}, {400, 400}, {0, 0})->AddComponent<Image>();
  ring->Object().GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  ring->color = {1, 1, 1, 1};
  ring->type = ImageType::FilledRadial360;
  ring->SetFillAmount(0.25f);
  RunFrames(1);
  const Picture picture = Shoot();
  // The image covers 200 × 200 pixels around the centre; a quarter turn from the top is its top-right.
  const glm::ivec2 centre = kSize / 2;
  struct Quarter {
    const char* name;
    glm::ivec2 at;
    bool shown;
  };
  for (const Quarter& quarter : {Quarter{"top-right", {50, 50}, true}, Quarter{"bottom-right", {50, -50}, false},
                                 Quarter{"bottom-left", {-50, -50}, false}, Quarter{"top-left", {-50, 50}, false}}) {
    const glm::ivec3 pixel = picture.At(centre.x + quarter.at.x, centre.y + quarter.at.y);
    EXPECT_EQ(pixel, quarter.shown ? glm::ivec3(255) : glm::ivec3(0)) << "the " << quarter.name << " quarter";
  }
}

TEST_F(GlesRendererTest, GroupOpacityAndTheFadeBlendOverWhatIsBehind) {
  MakeCamera();
  SceneObject* canvas = MakeCanvas();
  Image* panel = MakePanel(canvas);
  panel->Object().AddComponent<OpacityGroup>()->SetOpacity(0.5f);
  RunFrames(1);
  const glm::ivec3 half(glm::round(kPanelColour * 0.5f * 255.0f));
  EXPECT_EQ(Shoot().CountNear({20, kSize.y - 80}, {150, kSize.y - 20}, half, 2), 131 * 61)
      << "expected the panel at half opacity over black";

  ScreenFader& fader = engine.Facility<ScreenFader>();
  fader.SetColour({1.0f, 1.0f, 1.0f});
  fader.Fade(1.0f, 1.0f, 1.0f, false);
  RunFrames(1);
  EXPECT_EQ(Shoot().CountNear({0, 0}, kSize - 1, {255, 255, 255}, 0), kSize.x * kSize.y)
      << "expected the fade over everything, the UI included";
}

TEST_F(GlesRendererTest, ResizedWindowKeepsTheCanvasScaled) {
  MakeCamera();
  MakePanel(MakeCanvas());
  RunFrames(1);
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1280, 720);
  drawing.HandOverEvents();
  RunFrames(1);
  EXPECT_EQ(UiSystem::Of(engine).ScreenSize(), glm::vec2(1280, 720)) << "expected the window's new size";
  const Picture picture = Shoot();
  ASSERT_EQ(picture.width, 1280);
  ASSERT_EQ(picture.height, 720);
  // One pixel per layout unit now.
  const glm::ivec3 panel(glm::round(kPanelColour * 255.0f));
  EXPECT_EQ(picture.CountNear({22, 720 - 168}, {318, 720 - 22}, panel, 2), 297 * 147);
  EXPECT_EQ(picture.CountNear({324, 720 - 168}, {400, 720 - 22}, panel, 2), 0);
}

TEST_F(GlesRendererTest, NoScreenshotBeforeTheFirstFrame) {
  const std::string path = drawing.NextPath();
  EXPECT_FALSE(render.Screenshot(path));
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
