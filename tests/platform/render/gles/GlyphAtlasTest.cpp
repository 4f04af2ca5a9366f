// The glyph atlas starts small and doubles its height as texts need more characters, keeping every
// glyph at its pixels; once at its largest and full, new characters show nothing.
#include "platform/render/gles/GlyphAtlas.h"

#include "platform/render/gles/TestFont.h"

#include <gtest/gtest.h>

namespace {

// The glyph's top-left corner in the atlas picture's pixels.
glm::vec2 PixelOf(const AtlasGlyph& glyph, const GlyphAtlas& atlas) {
  return glyph.uvTopLeft * glm::vec2(GlyphAtlas::kWidth, atlas.Height());
}

TEST(GlyphAtlasTest, GrowsByDoublingAndKeepsEveryGlyphAtItsPixels) {
  GlyphAtlas atlas(TestFont());
  EXPECT_EQ(atlas.Height(), GlyphAtlas::kStartHeight);
  const AtlasGlyph first = atlas.Glyph(U'A');
  const glm::vec2 firstPixel = PixelOf(first, atlas);

  std::vector<int> heights{atlas.Height()};
  AtlasGlyph lastPlaced;
  char32_t codepoint = 0x21;
  for (; codepoint < 0x2000 && atlas.Height() < GlyphAtlas::kMaxHeight; ++codepoint) {
    const AtlasGlyph& glyph = atlas.Glyph(codepoint);
    if (glyph.size.x > 0.0f) lastPlaced = glyph;
    if (atlas.Height() != heights.back()) heights.push_back(atlas.Height());
  }
  EXPECT_EQ(heights, (std::vector<int>{256, 512, 1024}));
  EXPECT_EQ(PixelOf(atlas.Glyph(U'A'), atlas), firstPixel) << "expected the first glyph where it was baked";
  EXPECT_EQ(atlas.Glyph(U'A').size, first.size);
  EXPECT_LE(lastPlaced.uvBottomRight.y, 1.0f);
  EXPECT_GT(lastPlaced.uvBottomRight.y, 0.5f) << "expected the glyph that made it grow in the new rows";

  // After growing, every glyph is handed over again, at its place, for the new texture.
  const std::vector<GlyphAtlas::Placed> handedOver = atlas.TakeNewGlyphs();
  ASSERT_GT(handedOver.size(), 200u);
  EXPECT_EQ(glm::vec2(handedOver.front().x, handedOver.front().y), firstPixel);
  EXPECT_EQ(handedOver.front().picture.distances,
            TestFont().Picture(U'A', GlyphAtlas::kBakeEm, GlyphAtlas::kPadding).distances);
  EXPECT_TRUE(atlas.TakeNewGlyphs().empty());

  // Filled to the last row: further characters are left out, and the atlas stays as it is.
  int missing = 0;
  for (; codepoint < 0x3000 && missing == 0; ++codepoint)
    if (atlas.Glyph(codepoint).size.x == 0.0f &&
        !TestFont().Picture(codepoint, GlyphAtlas::kBakeEm, 0).distances.empty())
      ++missing;
  EXPECT_EQ(missing, 1) << "expected the atlas to fill up";
  EXPECT_EQ(atlas.Height(), GlyphAtlas::kMaxHeight);
}

}  // namespace
