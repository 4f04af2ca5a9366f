// Pictures drawn in code: shapes filled where their distance is negative, smoothed over one pixel at
// the edge, laid over what is there.
#include "platform/image/PixelPainter.h"

#include <gtest/gtest.h>

namespace {

// Returns the four channels as ints, so a failed comparison covers the whole pixel. Rows are
// stored one after another: in a picture 40 wide, (10, 10) starts at byte (10 * 40 + 10) * 4 =
// 1640.
glm::ivec4 PixelAt(const Sprite& sprite, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * sprite.width + x) * 4;
  return {sprite.rgba[at], sprite.rgba[at + 1], sprite.rgba[at + 2], sprite.rgba[at + 3]};
}

TEST(PixelPainterTest, ShapesFillInsideSmoothTheirEdgeAndLayOverWhatIsThere) {
  PixelPainter painter(40, 20);
  painter.Fill([](glm::vec2 p) { return Sdf::Box(p, {20.0f, 10.0f}, {20.0f, 10.0f}); }, {0.0f, 0.0f, 1.0f, 1.0f});
  // A half-transparent red circle over the blue, its edge through the middle of pixel column 15.
  painter.Fill([](glm::vec2 p) { return Sdf::Circle(p, {10.0f, 10.0f}, 5.5f); }, {1.0f, 0.0f, 0.0f, 0.5f});
  const std::shared_ptr<const Sprite> picture = painter.Take();
  ASSERT_EQ(picture->width, 40);
  ASSERT_EQ(picture->height, 20);
  ASSERT_EQ(picture->rgba.size(), 40u * 20u * 4u);
  // Half of 255 is 127.5, which rounds to 128 for both red and blue; alpha stays 255 because the
  // blue underneath is opaque.
  EXPECT_EQ(PixelAt(*picture, 10, 10), glm::ivec4(128, 0, 128, 255)) << "half red over blue";
  EXPECT_EQ(PixelAt(*picture, 30, 10), glm::ivec4(0, 0, 255, 255)) << "blue alone outside the circle";
  // The circle ends at x = 10 + 5.5 = 15.5, inside this pixel. A hard edge would give either 0 or
  // the full 128.
  const glm::ivec4 edge = PixelAt(*picture, 15, 10);
  EXPECT_GT(edge.r, 0);
  EXPECT_LT(edge.r, 128) << "the edge pixel is partly covered";

  // The star is far larger than the canvas, so its shape covers all 16 pixels and only the bounds
  // can keep one clear. They run from -10 to 1 on both axes, which also shows that they may begin
  // outside the canvas.
  PixelPainter empty(4, 4);
  empty.Fill(
      [](glm::vec2 p) {
        return Sdf::Star(p, {2.0f, 2.0f}, 100.0f, 50.0f);
      },
      {1.0f, 1.0f, 1.0f, 1.0f}, {-10.0f, -10.0f, 1.0f, 1.0f});
  const std::shared_ptr<const Sprite> corner = empty.Take();
  EXPECT_EQ(PixelAt(*corner, 0, 0).a, 255) << "inside the bounds";
  EXPECT_EQ(PixelAt(*corner, 3, 3).a, 0) << "outside the bounds nothing is painted";
}

TEST(PixelPainterTest, ShapeDistances) {
  struct Case {
    const char* shape;
    float distance, expected;
  };
  const glm::vec2 p{3.0f, 4.0f};
  // Distances are negative inside. The point (3, 4) lies 5 from the origin, so a circle of radius
  // 2 is 3 away. Segment and ring take their full width: the point is on the centre line of both,
  // and a width of 2 puts it 1 deep.
  const Case cases[] = {
      {"circle", Sdf::Circle(p, {0.0f, 0.0f}, 2.0f), 3.0f},
      {"box corner", Sdf::Box(p, {0.0f, 0.0f}, {1.0f, 1.0f}), std::sqrt(4.0f + 9.0f)},
      {"rounded box inside", Sdf::Box({0.0f, 0.0f}, {0.0f, 0.0f}, {5.0f, 3.0f}, 1.0f), -3.0f},
      {"segment", Sdf::Segment(p, {3.0f, 0.0f}, {3.0f, 10.0f}, 2.0f), -1.0f},
      {"polygon inside", Sdf::Polygon({1.0f, 1.0f}, {{0.0f, 0.0f}, {4.0f, 0.0f}, {4.0f, 4.0f}, {0.0f, 4.0f}}), -1.0f},
      {"polygon outside", Sdf::Polygon({6.0f, 2.0f}, {{0.0f, 0.0f}, {4.0f, 0.0f}, {4.0f, 4.0f}, {0.0f, 4.0f}}), 2.0f},
      {"ring", Sdf::Ring(p, {0.0f, 0.0f}, 5.0f, 2.0f), -1.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.distance, c.expected, 1e-4f) << c.shape;
  EXPECT_LT(Sdf::Star({0.0f, 0.0f}, {0.0f, 0.0f}, 10.0f, 4.0f), 0.0f) << "a star's centre is inside it";
  // At 9 from the centre the point is within the outer radius of 10 but past the inner one of 4,
  // so a star turned upside down would contain it.
  EXPECT_GT(Sdf::Star({0.0f, 9.0f}, {0.0f, 0.0f}, 10.0f, 4.0f), 0.0f) << "below the centre lies a notch, not a tip";
}

}  // namespace
