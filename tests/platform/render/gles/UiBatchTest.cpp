// The UI as the back end draws it: which elements make triangles, at what opacity, in which runs.
#include "platform/render/gles/UiBatch.h"

#include "platform/render/gles/TestFont.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

// Puts a glyph atlas and a batch builder on top of the UI fixture. Each test builds its scene,
// runs one frame and then calls Build(), which turns the fixture's draw order into runs and
// vertices.
class UiBatchTest : public UiFixture {
protected:
  // The returned reference is to the shared batch member, so a second call in the same test
  // changes what an earlier result shows.
  const UiBatch& Build() {
    batch.Build(ui.DrawOrder());
    return batch;
  }
  Image& ImageOf(SceneObject* object) { return *object->GetComponent<Image>(); }

  // The batch keeps working with a pointer to this atlas, so the atlas has to be declared first:
  // members are built in order and destroyed in reverse.
  GlyphAtlas atlas{TestFont()};
  UiBatch batch{&atlas};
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
  // Two pixels of four bytes each match the size of 2 by 1, whereas the broken sprite below
  // declares 4 by 4, which needs 64 bytes, and holds three.
  auto sprite = std::make_shared<Sprite>(Sprite{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}});
  ImageOf(MakeBox("Picture", canvas)).sprite = sprite;
  auto broken = std::make_shared<Sprite>(Sprite{4, 4, {1, 2, 3}});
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

  UiBatch withoutFont(nullptr);
  withoutFont.Build(ui.DrawOrder());
  EXPECT_EQ(withoutFont.Runs().size(), 2u) << "without a font the text is left out";
}

}  // namespace
