// Where the glyphs of a UI text land in its rect: alignment, line breaks and wrapping, and the
// decoding of the UTF-8 the game's texts are written in.
#include "platform/render/gles/TextLayout.h"

#include "platform/render/gles/TestFont.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Starts inside out, so the first quad sets both corners. With no quads min stays above max, which
// makes the extent meaningless for an empty text.
struct Extent {
  glm::vec2 min{1e9f};
  glm::vec2 max{-1e9f};
};

Extent ExtentOf(const std::vector<GlyphQuad>& quads) {
  Extent extent;
  for (const GlyphQuad& quad : quads) {
    extent.min = glm::min(extent.min, quad.min);
    extent.max = glm::max(extent.max, quad.max);
  }
  return extent;
}

class TextLayoutTest : public ::testing::Test {
protected:
  // Every call uses the same rect and the fixture's atlas, so two results differ only by text,
  // alignment and size.
  std::vector<GlyphQuad> Lay(const std::string& text, TextAnchor alignment, float fontSize = 24.0f) {
    return TextLayout::Layout(text, fontSize, alignment, kMin, kMax, atlas);
  }

  // The rect is 600 × 200 and centred on zero, so a centred text has its middle near 0 on both
  // axes. Y grows upwards: kMax.y is the top edge.
  static constexpr glm::vec2 kMin{-300.0f, -100.0f};
  static constexpr glm::vec2 kMax{300.0f, 100.0f};
  // The distance field's margin around each glyph, at size 24.
  static constexpr float kMargin = GlyphAtlas::kPadding / GlyphAtlas::kBakeEm * 24.0f + 1.0f;
  GlyphAtlas atlas{TestFont()};
};

TEST_F(TextLayoutTest, DecodesUtf8AndReplacesBrokenSequences) {
  struct Case {
    std::string utf8;
    std::u32string expected;
  };
  const Case cases[] = {
      {"Lvl 1", U"Lvl 1"},
      {"caf\xC3\xA9", U"caf\u00E9"},
      {"\xE2\x82\xAC 5", U"\u20AC 5"},
      {"\xF0\x9F\x90\x94", U"\U0001F414"},
      {"a\xC3", U"a\uFFFD"},               // cut off
      {"\x80x", U"\uFFFDx"},               // a continuation byte alone
      {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"},  // a lead byte followed by a non-continuation
  };
  for (const Case& c : cases) EXPECT_EQ(TextLayout::Decode(c.utf8), c.expected) << "for '" << c.utf8 << "'";
}

TEST_F(TextLayoutTest, AlignmentPlacesTheTextAtTheRectsEdgesOrCentre) {
  const Extent upperLeft = ExtentOf(Lay("You Won", TextAnchor::UpperLeft));
  const Extent middle = ExtentOf(Lay("You Won", TextAnchor::MiddleCenter));
  const Extent lowerRight = ExtentOf(Lay("You Won", TextAnchor::LowerRight));

  EXPECT_NEAR(upperLeft.min.x, kMin.x, kMargin) << "expected the left edge at the rect's";
  // The extra 24 × 0.3 = 7.2 units leave room for capitals that end below the top of their line.
  EXPECT_NEAR(upperLeft.max.y, kMax.y, kMargin + 24.0f * 0.3f) << "expected the top near the rect's";
  EXPECT_NEAR(lowerRight.max.x, kMax.x, kMargin) << "expected the right edge at the rect's";
  EXPECT_GE(lowerRight.min.y, kMin.y - kMargin) << "expected nothing below the rect";
  EXPECT_LT(lowerRight.min.y, kMin.y + 24.0f) << "expected the text low in the rect";
  EXPECT_NEAR((middle.min.x + middle.max.x) / 2, 0.0f, 3.0f) << "expected a centred line";
  EXPECT_NEAR((middle.min.y + middle.max.y) / 2, 0.0f, 6.0f) << "expected a vertically centred block";
  EXPECT_NEAR(upperLeft.max.x - upperLeft.min.x, lowerRight.max.x - lowerRight.min.x, 1e-3f)
      << "expected the same width whatever the alignment";
}

TEST_F(TextLayoutTest, SizeScalesTheText) {
  const Extent small = ExtentOf(Lay("3", TextAnchor::MiddleCenter, 24.0f));
  const Extent large = ExtentOf(Lay("3", TextAnchor::MiddleCenter, 96.0f));
  // 96 / 24 = 4. The quads include the margin around the glyph, so the ratio holds this closely
  // only if the margin scales with the font size too.
  EXPECT_NEAR((large.max.y - large.min.y) / (small.max.y - small.min.y), 4.0f, 1e-3f);
  EXPECT_TRUE(Lay("", TextAnchor::MiddleCenter).empty());
  EXPECT_TRUE(Lay("   ", TextAnchor::MiddleCenter).empty()) << "expected spaces to leave no glyphs";
}

TEST_F(TextLayoutTest, NewlinesAndWidthBreakLines) {
  const FontFace& font = TestFont();
  EXPECT_EQ(TextLayout::Lines(U"Reward\nCoins", 24.0f, 600.0f, font),
            (std::vector<std::u32string>{U"Reward", U"Coins"}));
  EXPECT_EQ(TextLayout::Lines(U"a\r\n\nb", 24.0f, 600.0f, font), (std::vector<std::u32string>{U"a", U"", U"b"}));

  const std::u32string sentence = U"Hold anywhere to run, let go to stop";
  const float full = TextLayout::Width(sentence, 24.0f, font);
  EXPECT_EQ(TextLayout::Lines(sentence, 24.0f, full + 1.0f, font).size(), 1u) << "expected it to fit on one line";
  const std::vector<std::u32string> wrapped = TextLayout::Lines(sentence, 24.0f, full * 0.6f, font);
  ASSERT_EQ(wrapped.size(), 2u);
  EXPECT_EQ(wrapped[0] + U" " + wrapped[1], sentence) << "expected the break at a space, nothing lost";
  for (const std::u32string& line : wrapped) EXPECT_LE(TextLayout::Width(line, 24.0f, font), full * 0.6f);

  const std::vector<std::u32string> narrow = TextLayout::Lines(U"Congratulations now", 24.0f, 10.0f, font);
  EXPECT_EQ(narrow, (std::vector<std::u32string>{U"Congratulations", U"now"})) << "a long word keeps its own line";
}

TEST_F(TextLayoutTest, LinesStackDownwardsFromTheTop) {
  const std::vector<GlyphQuad> one = Lay("Coins", TextAnchor::UpperCenter);
  const std::vector<GlyphQuad> two = Lay("Coins\nCoins", TextAnchor::UpperCenter);
  // The newline adds no quad, so index one.size() below is the first glyph of the second line.
  ASSERT_EQ(two.size(), 2 * one.size());
  // The font's metrics are fractions of the font size, hence the factor 24.
  const float lineHeight = (TestFont().Ascent() + TestFont().Descent() + TestFont().LineGap()) * 24.0f;
  EXPECT_NEAR(two[0].max.y, one[0].max.y, 1e-3f) << "expected the first line where a single line goes";
  EXPECT_NEAR(two[one.size()].max.y, two[0].max.y - lineHeight, 1e-3f) << "expected the second one line lower";
}

// A text that may shrink is set at the largest size at which it fits its rect; one too long even at
// its smallest size shows the lines that fit, the last ending in an ellipsis; a text that may not
// shrink keeps its size and lines, however long.
TEST(TextLayoutFitTest, ATextThatMayShrinkFitsItsRectOrEndsInAnEllipsis) {
  const FontFace& face = TestFont();
  const glm::vec2 box{300.0f, 100.0f};
  const std::u32string shortText = TextLayout::Decode("Play");
  EXPECT_EQ(TextLayout::Fit(shortText, 30.0f, 12.0f, box, face).size, 30.0f) << "a text that fits keeps its size";

  std::u32string longText;
  for (int i = 0; i < 6; ++i) longText += TextLayout::Decode("Race the animals over the hills. ");
  const FittedText shrunk = TextLayout::Fit(longText, 30.0f, 12.0f, box, face);
  EXPECT_LT(shrunk.size, 30.0f);
  EXPECT_GE(shrunk.size, 12.0f);
  EXPECT_LE(TextLayout::BlockHeight(shrunk.lines.size(), shrunk.size, face), box.y);
  const auto larger = TextLayout::Lines(longText, shrunk.size + 1.0f, box.x, face);
  EXPECT_GT(TextLayout::BlockHeight(larger.size(), shrunk.size + 1.0f, face), box.y)
      << "one size larger would not have fitted";

  std::u32string overlong;
  for (int i = 0; i < 8; ++i) overlong += longText;
  const FittedText cut = TextLayout::Fit(overlong, 30.0f, 12.0f, box, face);
  EXPECT_EQ(cut.size, 12.0f);
  EXPECT_LE(TextLayout::BlockHeight(cut.lines.size(), cut.size, face), box.y);
  ASSERT_FALSE(cut.lines.empty());
  EXPECT_EQ(cut.lines.back().back(), U'\u2026');
  for (const std::u32string& line : cut.lines) EXPECT_LE(TextLayout::Width(line, cut.size, face), box.x);

  const FittedText fixed = TextLayout::Fit(overlong, 30.0f, 0.0f, box, face);
  EXPECT_EQ(fixed.size, 30.0f);
  EXPECT_EQ(fixed.lines, TextLayout::Lines(overlong, 30.0f, box.x, face));
}

}  // namespace
