// The canvas scale and the rect layout through anchors, pivots, positions and scales.
#include "platform/ui/UiFixture.h"

#include <cmath>

namespace {

// Checks the numbers the UI layout produces, first the canvas scale for several screen shapes,
// then the screen rectangles of elements below a canvas. Scale tests hand the screen size straight
// to the canvas; rectangle tests go through RectOf, which uses the screen size set on the UI
// system. Expected values are in pixels from the bottom left, except for the root rectangle, which
// is in layout units. Corner 0 of a rectangle is its bottom-left and corner 2 its top-right as
// long as it is not rotated.
class UiLayoutTest : public UiFixture {
protected:
  // An object outside a canvas has no rectangle; that is recorded as a failure and an empty one
  // returned, so the test goes on instead of reading a missing value.
  UiRect RectOf(const SceneObject& object) {
    const std::optional<UiRect> rect = RectTransform::ScreenRectOf(object);
    EXPECT_TRUE(rect.has_value()) << object.name << " should lie in a canvas";
    return rect.value_or(UiRect{});
  }
  static void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what << ": expected x " << expected.x << ", got " << actual.x;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what << ": expected y " << expected.y << ", got " << actual.y;
  }
};

TEST_F(UiLayoutTest, TheCanvasScalesByWidthHeightOrABlend) {
  // A match of 0 takes the width ratio and 1 the height ratio. For 2340 × 1080 these are 2340 /
  // 1280 = 1.828 and 1080 / 720 = 1.5, and halfway between them lies √(1.828 × 1.5) ≈ 1.656, not
  // the plain average 1.664.
  struct Case {
    glm::vec2 screen;
    float match;
    float scale;
  } cases[] = {
      {{1280, 720}, 0.5f, 1.0f},
      {{2560, 1440}, 0.0f, 2.0f},
      {{1920, 1080}, 1.0f, 1.5f},
      {{2340, 1080}, 0.0f, 2340.0f / 1280.0f},
      {{2340, 1080}, 1.0f, 1.5f},
      // the geometric mean of the two
      {{2340, 1080}, 0.5f, std::sqrt(2340.0f / 1280.0f * 1.5f)},
      {{1024, 768}, 1.0f, 768.0f / 720.0f},
  };
  Canvas* canvas = MakeCanvas("Canvas")->GetComponent<Canvas>();
  // Needed because matchWidthOrHeight belongs to this mode; the default canvas fits the whole
  // reference screen instead.
  canvas->screenMatch = Canvas::ScreenMatch::WidthOrHeight;
  for (const Case& c : cases) {
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFactor(c.screen), c.scale, 1e-4f)
        << c.screen.x << "x" << c.screen.y << " matching " << c.match;
  }
}

// By default the whole 1280 × 720 reference screen fits: the shorter side sets the scale, the other
// gains room.
TEST_F(UiLayoutTest, TheDefaultCanvasFitsTheWholeReferenceScreenOnEveryShape) {
  // The smaller of the two ratios wins. For 1024 × 768 they are 0.8 and 1.067, so the scale is 0.8
  // and the canvas measures 1024 / 0.8 = 1280 by 768 / 0.8 = 960 units.
  struct Case {
    glm::vec2 screen;
    float scale;
    glm::vec2 layoutSize;
  } cases[] = {
      {{1280, 720}, 1.0f, {1280, 720}},  {{1920, 1080}, 1.5f, {1280, 720}},
      {{2340, 1080}, 1.5f, {1560, 720}}, {{844, 390}, 390.0f / 720.0f, {844.0f * 720.0f / 390.0f, 720}},
      {{2400, 1080}, 1.5f, {1600, 720}}, {{1024, 768}, 0.8f, {1280, 960}},
  };
  const Canvas* canvas = MakeCanvas("Canvas")->GetComponent<Canvas>();
  for (const Case& c : cases) {
    EXPECT_NEAR(canvas->ScaleFactor(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
    const UiRect root = canvas->RootRect(c.screen);
    ExpectNear(root.max - root.min, c.layoutSize, "the screen in layout units");
  }
}

TEST_F(UiLayoutTest, AnchorsAndPivotKeepAnElementInItsCornerOnEveryScreen) {
  SceneObject* canvasObject = MakeCanvas("Canvas");
  canvasObject->GetComponent<Canvas>()->screenMatch = Canvas::ScreenMatch::WidthOrHeight;
  canvasObject->GetComponent<Canvas>()->matchWidthOrHeight = 1.0f;
  // 20 units in from the right and 10 down from the top, 200 × 100.
  SceneObject* corner = engine.CreateObject("Corner", canvasObject);
  auto* rect = corner->AddComponent<RectTransform>();
  rect->Place({1.0f, 1.0f}, {200.0f, 100.0f}, {-20.0f, -10.0f});
  // Makes the offset apply to the element's own top-right corner: x runs from 1280 - 20 - 200 =
  // 1060 to 1260. With the pivot in the middle it would run from 1160 to 1360, past the screen's
  // edge.
  rect->pivot = {1.0f, 1.0f};
  // Stretched over the bottom half with a margin of 40 units all round.
  SceneObject* band = engine.CreateObject("Band", canvasObject);
  auto* bandRect = band->AddComponent<RectTransform>();
  bandRect->anchorMax = {1.0f, 0.5f};
  // Between spread anchors the size is a difference from the anchored span: 1280 - 80 = 1200 by
  // 360 - 80 = 280 units, centred, which leaves 40 on each side.
  bandRect->sizeDelta = {-80.0f, -80.0f};

  struct Case {
    glm::vec2 screen;
    glm::vec2 cornerMin, cornerMax, bandMin, bandMax;
  } cases[] = {
      {{1280, 720}, {1060, 610}, {1260, 710}, {40, 40}, {1240, 320}},
      // match height: 1.5 pixels a unit, and the canvas is 1560 units wide
      {{2340, 1080}, {2010, 915}, {2310, 1065}, {60, 60}, {2280, 480}},
  };
  for (const Case& c : cases) {
    // The rectangles follow the new size at once; no frame has to run first.
    ui.SetScreenSize(c.screen);
    const UiRect cornerRect = RectOf(*corner);
    ExpectNear(cornerRect.Corners()[0], c.cornerMin, "corner's bottom-left");
    ExpectNear(cornerRect.Corners()[2], c.cornerMax, "corner's top-right");
    const UiRect bandRect = RectOf(*band);
    ExpectNear(bandRect.Corners()[0], c.bandMin, "band's bottom-left");
    ExpectNear(bandRect.Corners()[2], c.bandMax, "band's top-right");
  }
}

TEST_F(UiLayoutTest, ChildrenLayOutInTheirParentsRectAndScaleAboutTheirPivot) {
  SceneObject* canvas = MakeCanvas("Canvas");
  // Centred on (740, 360), so it spans 540 to 940 by 260 to 460.
  SceneObject* panel = MakeBox("Panel", canvas, {100.0f, 0.0f}, {400.0f, 200.0f});
  // A plain group object fills its parent.
  SceneObject* group = engine.CreateObject("Group", panel);
  SceneObject* child = engine.CreateObject("Child", group);
  auto* rect = child->AddComponent<RectTransform>();
  rect->Place({0.0f, 0.0f}, {50.0f, 50.0f}, {10.0f, 10.0f});
  rect->pivot = {0.0f, 0.0f};
  ExpectNear(RectOf(*group).Corners()[0], {540, 260}, "group's bottom-left");
  ExpectNear(RectOf(*child).Corners()[0], {550, 270}, "child's bottom-left");

  // The panel shrinks about its own pivot at (740, 360) and takes the child along: 740 - 190 / 2 =
  // 645 and 360 - 90 / 2 = 315. The child's 50 units become 25 pixels.
  panel->SetLocalScale({0.5f, 0.5f, 1.0f});
  ExpectNear(RectOf(*child).Corners()[0], {645, 315}, "child of a half-size panel");
  ExpectNear(RectOf(*child).Corners()[2], {670, 340}, "child of a half-size panel");

  panel->SetLocalScale(glm::vec3(1.0f));
  // The pivot stays at (550, 270) and the opposite corner swings from (+50, +50) to (-50, +50)
  // relative to it, hence (500, 320).
  child->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  ExpectNear(RectOf(*child).Corners()[2], {500, 320}, "a quarter turn about the pivot");

  child->SetLocalScale(glm::vec3(0.0f));
  const UiRect shrunk = RectOf(*child);
  EXPECT_FALSE(shrunk.Contains(shrunk.Center())) << "an element scaled to nothing has no area to press";
}

TEST_F(UiLayoutTest, OnlyObjectsInACanvasHaveAScreenRect) {
  SceneObject* loose = engine.CreateObject("Loose");
  SceneObject* child = engine.CreateObject("Child", loose);
  child->AddComponent<RectTransform>();
  // Having a RectTransform is not enough; some object above must carry a canvas.
  EXPECT_FALSE(RectTransform::ScreenRectOf(*child).has_value());
  // A canvas below a plain object is a root of its own, covering the screen.
  SceneObject* canvas = engine.CreateObject("Canvas", loose);
  canvas->AddComponent<Canvas>();
  SceneObject* inside = MakeBox("Inside", canvas);
  ExpectNear(RectOf(*inside).Center(), kCentre, "centre of the element");
}

}  // namespace
