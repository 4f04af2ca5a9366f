// The race as a player sees it, in offscreen screenshots of the real race scene: the countdown, an
// obstacle in its camera view, and the result panel. Each is checked for what it must contain, from
// the scene's own elements: panels in their colours over their rects, texts that change their rects'
// pixels, the obstacle's moving part on screen. Frames are drawn only for the screenshots.
#include "scenes/InGameSceneFixture.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gles/OffscreenDrawing.h"
#include "platform/ui/Image.h"
#include "platform/ui/LiveComponent.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "race/ObstacleController.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <set>

namespace {

constexpr glm::ivec2 kScreen{1280, 720};

struct PixelRect {
  glm::ivec2 from{0};
  glm::ivec2 to{0};
};

class RaceScreenshotTest : public InGameSceneFixture {
protected:
  void SetUp() override {
    InGameSceneFixture::SetUp();
    ASSERT_TRUE(drawing.Ready()) << "expected an offscreen GL ES 3.0 context (see the log for why not)";
    drawing.Render().SetDrawEveryFrame(false);
    OpenRace(AnimalType::forestAnimals, 1, 1);
  }

  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) return true;
      RunFrames(1);
    }
    return done();
  }

  std::optional<UiNode> Find(const std::string& name) {
    for (const UiNode& node : UiSystem::Of(engine).Nodes())
      if (node.object->name == name) return node;
    return std::nullopt;
  }
  UiNode Shown(const std::string& name) {
    if (const auto node = Find(name)) return *node;
    ADD_FAILURE() << "expected the element '" << name << "' on screen";
    return {};
  }
  // The text of the shown element, empty when it is not shown.
  std::string TextOf(const std::string& name) {
    const auto node = Find(name);
    const Text* text = node ? LiveComponent<Text>(*node->object) : nullptr;
    return text ? text->text : "";
  }
  // The element's rect on screen, shrunk by `inset` pixels each side and kept on the screen.
  static PixelRect RectOf(const UiNode& node, int inset) {
    glm::vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const glm::vec2 corner : node.rect.Corners()) {
      min = glm::min(min, corner);
      max = glm::max(max, corner);
    }
    return {glm::clamp(glm::ivec2(glm::ceil(min)) + inset, glm::ivec2(0), kScreen - 1),
            glm::clamp(glm::ivec2(glm::floor(max)) - inset - 1, glm::ivec2(0), kScreen - 1)};
  }
  static int Area(const PixelRect& rect) { return (rect.to.x - rect.from.x + 1) * (rect.to.y - rect.from.y + 1); }
  static int Changed(const Picture& a, const Picture& b, const PixelRect& rect) {
    int changed = 0;
    for (int y = rect.from.y; y <= rect.to.y; ++y)
      for (int x = rect.from.x; x <= rect.to.x; ++x) changed += a.At(x, y) != b.At(x, y);
    return changed;
  }

  // An opaque panel shows its colour over most of its rect (its children cover the rest).
  void ExpectPanel(const Picture& picture, const std::string& name) {
    const UiNode node = Shown(name);
    const Image* image = node.object ? LiveComponent<Image>(*node.object) : nullptr;
    ASSERT_TRUE(image) << name << " has no image";
    const float opacity = image->Opacity() * node.group.opacity;
    ASSERT_GE(opacity, 0.9f) << name << " is see-through";
    // What shows through adds between nothing and (1 - opacity) of white: aim between the two.
    const float through = (1.0f - opacity) * 127.5f;
    const int tolerance = static_cast<int>(through) + 3;
    // A two-tone face runs from its top colour at the top edge to its colour at the bottom edge.
    const glm::vec3 bottom(image->color), top = image->topColor.value_or(bottom);
    const PixelRect full = RectOf(node, 0), rect = RectOf(node, 3);
    const auto colourAt = [&](int y) {
      const float up = static_cast<float>(y - full.from.y) / static_cast<float>(std::max(full.to.y - full.from.y, 1));
      return glm::ivec3(glm::round(glm::mix(bottom, top, up) * opacity * 255.0f + through));
    };
    int inColour = 0;
    for (int y = rect.from.y; y <= rect.to.y; ++y)
      inColour += picture.CountNear({rect.from.x, y}, {rect.to.x, y}, colourAt(y), tolerance);
    const int middle = (rect.from.y + rect.to.y) / 2;
    EXPECT_GT(inColour, Area(rect) / 2) << name << ": expected its colour " << colourAt(middle)
                                        << " over most of its rect (at its middle), got "
                                        << picture.At((rect.from.x + rect.to.x) / 2, middle) << " at its centre";
  }

  // A text shows: its rect looks different without it, and what differs is nearer its colour, or for an
  // outlined text its outline's, than before.
  void ExpectText(const Picture& picture, const std::string& name) {
    const UiNode node = Shown(name);
    Text* text = node.object ? LiveComponent<Text>(*node.object) : nullptr;
    ASSERT_TRUE(text) << name << " has no text";
    ASSERT_FALSE(text->text.empty()) << name << " is empty";
    const std::string shown = text->text;
    text->text.clear();
    const Picture without = drawing.Shoot();
    text->text = shown;
    const PixelRect rect = RectOf(node, 0);
    const int changed = Changed(picture, without, rect);
    EXPECT_GT(changed, 40) << name << ": expected '" << shown << "' to show, got " << changed << " pixels changed";
    const glm::ivec3 colour(glm::round(glm::vec3(text->color) * 255.0f));
    const glm::ivec3 rim(glm::round(glm::vec3(text->outlineColor) * 255.0f));
    const bool outlined = text->outline > 0.0f || text->shadow > 0.0f;
    const auto distance = [](glm::ivec3 a, glm::ivec3 b) {
      const glm::ivec3 d = glm::abs(a - b);
      return d.r + d.g + d.b;
    };
    int nearer = 0;
    for (int y = rect.from.y; y <= rect.to.y; ++y)
      for (int x = rect.from.x; x <= rect.to.x; ++x) {
        const glm::ivec3 with = picture.At(x, y), bare = without.At(x, y);
        if (with == bare) continue;
        nearer +=
            distance(with, colour) < distance(bare, colour) || (outlined && distance(with, rim) < distance(bare, rim));
      }
    EXPECT_GT(nearer, changed * 9 / 10) << name << ": expected the changed pixels in the text's colour " << colour;
  }

  static void ExpectNotBlank(const Picture& picture) {
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < picture.height; y += 8)
      for (int x = 0; x < picture.width; x += 8)
        colours.insert({picture.At(x, y).r, picture.At(x, y).g, picture.At(x, y).b});
    EXPECT_GT(colours.size(), 50u) << "expected a scene, got " << colours.size() << " colours";
  }

  OffscreenDrawing drawing{engine, kScreen};
};

TEST_F(RaceScreenshotTest, CountdownShowsItsNumberTheLevelAndTheProgressBars) {
  ASSERT_EQ(Run("autoplay on\n"), 0) << failure;
  ASSERT_TRUE(RunUntil([&] { return !TextOf("CountDownText").empty(); }, 600)) << "expected the countdown to start";
  RunFrames(10);
  const Picture picture = drawing.Shoot();
  ASSERT_EQ(picture.width, kScreen.x);
  ExpectNotBlank(picture);
  ExpectText(picture, "CountDownText");
  ExpectText(picture, "LevelNumberText");
  ExpectText(picture, "PlayerProgressCaption");
  ExpectText(picture, "OpponentProgressCaption");
}

TEST_F(RaceScreenshotTest, AnObstacleViewShowsTheObstaclesMovingPart) {
  ASSERT_EQ(Run("autoplay on\n"), 0) << failure;
  ASSERT_TRUE(RunUntil([&] { return Race()["camera"] != "defaultView" && Race()["camera"] != "finish"; }, 60 * 60))
      << "expected an obstacle's camera view";
  RunFrames(30);  // the camera glides over
  const Picture picture = drawing.Shoot();
  ExpectNotBlank(picture);

  // The obstacle in view is the one the camera was brought to.
  const Camera* camera = Camera::Main(engine);
  ASSERT_TRUE(camera);
  const glm::vec3 eye = camera->Object().Position();
  ObstacleController* inView = nullptr;
  for (ObstacleController* obstacle : engine.FindObjectsOfType<ObstacleController>())
    if (!inView || glm::distance(obstacle->Object().Position(), eye) < glm::distance(inView->Object().Position(), eye))
      inView = obstacle;
  ASSERT_TRUE(inView) << "expected obstacles in the race";
  std::vector<MeshRenderer*> parts = inView->Object().GetComponentsInChildren<MeshRenderer>();
  ASSERT_FALSE(parts.empty());
  for (MeshRenderer* part : parts) part->SetEnabled(false);
  const Picture without = drawing.Shoot();
  for (MeshRenderer* part : parts) part->SetEnabled(true);
  const int changed = Changed(picture, without, {{0, 0}, kScreen - 1});
  EXPECT_GT(changed, kScreen.x * kScreen.y / 200)
      << "expected the " << Race()["camera"] << " obstacle's moving part clearly on screen, got " << changed
      << " pixels of it";
}

TEST_F(RaceScreenshotTest, ResultPanelShowsTheOutcomeInItsColours) {
  ASSERT_EQ(Run("autoplay on\nawait result 200\nwait 1.5\n"), 0) << failure;
  const Picture picture = drawing.Shoot();
  ExpectNotBlank(picture);
  ExpectPanel(picture, "ResultBody");
  ExpectPanel(picture, "NextButton");
  ExpectText(picture, "TitleText");
  ExpectText(picture, "RewardText");
  ExpectText(picture, "NextButtonLabel");
}

}  // namespace
