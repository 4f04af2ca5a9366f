// The UI as the back end draws it: which elements make triangles, at what opacity, in which runs.
#include "platform/render/gles/UiBatch.h"

#include "platform/render/gles/TestFont.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

class UiBatchTest : public UiFixture {
protected:
  // The returned reference is to the shared batch member, so a second call in the same test
  // changes what an earlier result shows.
  const UiBatch& Build() {
    batch.Build(ui.DrawOrder());
    return batch;
  }
  Image& ImageOf(SceneObject* object) { return *object->GetComponent<Image>(); }

  GlyphAtlas atlas{TestFont()};
  UiBatch batch{&atlas, nullptr};
};

TEST_F(UiBatchTest, ImagesBecomeQuadsOverTheirRectAtTheirGroupsOpacity) {
  SceneObject* canvas = MakeCanvas("Canvas");
  SceneObject* panel = MakeBox("Panel", canvas, {0, 0}, {200, 100});
  ImageOf(panel).color = {0.2f, 0.4f, 0.6f, 0.8f};
  panel->AddComponent<OpacityGroup>()->SetOpacity(0.5f);
  RunFrames(1);

  const UiBatch& built = Build();
  ASSERT_EQ(built.Runs().size(), 1u);
  ASSERT_EQ(built.Vertices().size(), 6u) << "two triangles";
  // The bounds start inverted, so the first vertex replaces both of them.
  glm::vec2 min(1e9f), max(-1e9f);
  for (const UiVertex& vertex : built.Vertices()) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
    // 0.8 times 0.5 gives 0.4, compared with a tolerance because the product is a rounded float.
    EXPECT_NEAR(vertex.color.a, 0.4f, 1e-6f) << "expected the image's alpha times its group's";
    EXPECT_EQ(glm::vec3(vertex.color), glm::vec3(0.2f, 0.4f, 0.6f));
  }
  EXPECT_EQ(min, glm::vec2(540, 310));
  EXPECT_EQ(max, glm::vec2(740, 410));
  EXPECT_EQ(built.Runs()[0].paint, UiPaint::Colour);
}

TEST_F(UiBatchTest, InvisibleElementsAreLeftOutAndAlikeOnesShareARun) {
  SceneObject* canvas = MakeCanvas("Canvas");
  MakeBox("A", canvas, {-300, 0});
  MakeBox("B", canvas, {300, 0});
  // Three kinds of invisibility are mixed in here: an opacity of zero on the image itself, one on
  // its group, and a ring filled to nothing.
  ImageOf(MakeBox("HitArea", canvas, {0, 200})).SetOpacity(0.0f);
  SceneObject* faded = MakeBox("Faded", canvas, {0, -200});
  faded->AddComponent<OpacityGroup>()->SetOpacity(0.0f);
  Image& ring = ImageOf(MakeBox("Ring", canvas, {0, 100}));
  ring.type = ImageType::FilledRadial360;
  ring.SetFillAmount(0.25f);
  Image& empty = ImageOf(MakeBox("EmptyRing", canvas, {0, -100}));
  empty.type = ImageType::FilledRadial360;
  empty.SetFillAmount(0.0f);
  RunFrames(1);

  const UiBatch& built = Build();
  ASSERT_EQ(built.Runs().size(), 2u) << "expected the two plain boxes together, then the ring";
  // Two boxes of six vertices each make 12, and the ring's six bring the total to 18.
  EXPECT_EQ(built.Runs()[0].count, 12u);
  EXPECT_EQ(built.Runs()[0].radialFill, 1.0f);
  EXPECT_EQ(built.Runs()[1].radialFill, 0.25f);
  EXPECT_EQ(built.Vertices().size(), 18u) << "expected no triangles for what cannot be seen";
}

TEST_F(UiBatchTest, SpritesAndTextsGetTheirOwnRuns) {
  SceneObject* canvas = MakeCanvas("Canvas");
  auto sprite = std::make_shared<Sprite>(Sprite{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}, {}});
  ImageOf(MakeBox("Picture", canvas)).sprite = sprite;
  auto broken = std::make_shared<Sprite>(Sprite{4, 4, {1, 2, 3}, {}});
  ImageOf(MakeBox("Broken", canvas)).sprite = broken;
  SceneObject* label = engine.CreateObject("Label", canvas);
  label->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {300, 60});
  Text* text = label->AddComponent<Text>();
  text->text = "Go";
  RunFrames(1);

  const UiBatch& built = Build();
  ASSERT_EQ(built.Runs().size(), 3u);
  EXPECT_EQ(built.Runs()[0].paint, UiPaint::Sprite);
  EXPECT_EQ(built.Runs()[0].sprite, sprite);
  EXPECT_EQ(built.Runs()[1].paint, UiPaint::Colour) << "a sprite with too few pixels shows as its colour";
  EXPECT_EQ(built.Runs()[2].paint, UiPaint::Text);
  EXPECT_EQ(built.Runs()[2].count, 12u) << "expected a quad per glyph";

  UiBatch withoutFont(nullptr, nullptr);
  withoutFont.Build(ui.DrawOrder());
  EXPECT_EQ(withoutFont.Runs().size(), 2u) << "without a font the text is left out";
}

// The frame a downloaded picture lands in need not have its proportions: a 64 × 32 picture in a
// 420 × 630 portrait frame is drawn 420 × 210 in its middle, not stretched.
TEST_F(UiBatchTest, APictureThatKeepsItsProportionsIsFittedInTheMiddleOfItsRect) {
  SceneObject* canvas = MakeCanvas("Canvas");
  Image& frame = ImageOf(MakeBox("Frame", canvas, {0, 0}, {420, 630}));
  frame.sprite = std::make_shared<Sprite>(Sprite{64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255), {}});
  struct Case {
    bool keep;
    glm::vec2 min, max;
  };
  for (const Case& c : {Case{true, {430, 255}, {850, 465}}, Case{false, {430, 45}, {850, 675}}}) {
    frame.preserveAspect = c.keep;
    RunFrames(1);
    const UiBatch& built = Build();
    ASSERT_EQ(built.Vertices().size(), 6u);
    glm::vec2 min(1e9f), max(-1e9f);
    for (const UiVertex& vertex : built.Vertices()) {
      min = glm::min(min, vertex.position);
      max = glm::max(max, vertex.position);
    }
    EXPECT_EQ(min, c.min) << "keeps its proportions: " << c.keep;
    EXPECT_EQ(max, c.max) << "keeps its proportions: " << c.keep;
  }
}

// A rounded, two-tone shape carries its size and radius in pixels to every corner, its lighter colour
// on the top corners; its shadow comes first, a blurred copy reaching past the rect and lower.
TEST_F(UiBatchTest, ARoundedShapeWithAShadowDrawsTheShadowFirstAndCarriesItsShape) {
  SceneObject* canvas = MakeCanvas("Canvas");
  SceneObject* box = MakeBox("Button", canvas, {0, 0}, {200, 80});
  box->SetLocalScale({2.0f, 2.0f, 1.0f});
  Image& face = ImageOf(box);
  face.color = {0.2f, 0.5f, 0.2f, 1.0f};
  face.topColor = glm::vec3(0.5f, 0.9f, 0.3f);
  face.cornerRadius = 100.0f;  // more than half the height: a pill
  face.shadow = 6.0f;
  RunFrames(1);

  const UiBatch& built = Build();
  ASSERT_EQ(built.Vertices().size(), 12u) << "expected the shadow's quad and the face's";
  const UiVertex& shadowCorner = built.Vertices()[0];  // bottom-left
  EXPECT_EQ(shadowCorner.color, glm::vec4(0.0f, 0.0f, 0.0f, 0.35f));
  EXPECT_GT(shadowCorner.shape.w, 0.0f) << "a shadow's edge is soft";
  EXPECT_LT(shadowCorner.position.y, 360.0f - 80.0f - 12.0f) << "it falls below the face";
  for (std::size_t i = 6; i < 12; ++i) {
    const UiVertex& corner = built.Vertices()[i];
    EXPECT_EQ(corner.shape, glm::vec4(200.0f, 80.0f, 80.0f, 0.0f)) << "pixels: the scale counts, the radius is capped";
    EXPECT_EQ(glm::vec3(corner.color),
              corner.position.y > 360.0f ? glm::vec3(0.5f, 0.9f, 0.3f) : glm::vec3(0.2f, 0.5f, 0.2f));
  }
  face.pressed = true;
  const UiBatch& pressed = Build();
  EXPECT_LT(pressed.Vertices()[6].color.g, 0.5f) << "a held button is drawn darker";
}

// Text with an outline carries it to its glyphs; a shadow is a second, darker copy drawn first and lower;
// the display face's texts get a run of their own, and stand in for each other when one face is missing.
TEST_F(UiBatchTest, OutlinedAndShadowedTextAndTheTwoFaces) {
  SceneObject* canvas = MakeCanvas("Canvas");
  SceneObject* label = engine.CreateObject("Label", canvas);
  label->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {300, 60});
  Text* text = label->AddComponent<Text>();
  text->text = "Go";
  text->fontSize = 48;
  text->outline = 3.0f;
  text->shadow = 4.0f;
  text->font = FontFamily::Display;
  RunFrames(1);

  GlyphAtlas display{TestFont()};
  UiBatch both{&atlas, &display};
  both.Build(ui.DrawOrder());
  ASSERT_EQ(both.Runs().size(), 1u);
  EXPECT_EQ(both.Runs()[0].font, FontFamily::Display);
  ASSERT_EQ(both.Vertices().size(), 24u) << "two glyphs, each with its shadow";
  EXPECT_LT(both.Vertices()[0].position.y, both.Vertices()[12].position.y) << "the shadow lies lower";
  EXPECT_LT(both.Vertices()[0].color.a, 1.0f);
  EXPECT_NEAR(both.Vertices()[12].outline, 3.0f * GlyphAtlas::kBakeEm / 48.0f * 0.5f / GlyphAtlas::kPadding, 1e-6f);

  const UiBatch& textFaceOnly = Build();
  ASSERT_EQ(textFaceOnly.Runs().size(), 1u) << "without the display face the text face sets it";
  EXPECT_EQ(textFaceOnly.Runs()[0].font, FontFamily::Text);
}

}  // namespace
