/*
 * Checks RowScaler, which shrinks a picture fed to it one row at a time, against averages worked
 * out by hand. Scale drives it for all the tests and At reads single pixels back.
 */
#include "platform/image/RowScaler.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Pixel = std::array<std::uint8_t, 4>;

// The kept sprite gets its size and buffer before the scaler is built on it. Rows go in from the
// top, and no call follows the last one, so the result must be complete once that row is added.
Sprite Scale(const std::vector<Pixel>& source, int width, int height, int keptWidth, int keptHeight) {
  Sprite kept;
  kept.width = keptWidth;
  kept.height = keptHeight;
  kept.rgba.assign(static_cast<std::size_t>(keptWidth) * keptHeight * 4, 0);
  RowScaler scaler(width, height, kept);
  for (int y = 0; y < height; ++y) scaler.Add(source[static_cast<std::size_t>(y) * width].data());
  return kept;
}

Pixel At(const Sprite& sprite, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * sprite.width + x) * 4;
  return {sprite.rgba[at], sprite.rgba[at + 1], sprite.rgba[at + 2], sprite.rgba[at + 3]};
}

TEST(RowScalerTest, OneColourStaysThatColourAtEveryRatio) {
  struct Case {
    int width, height, keptWidth, keptHeight;
  };
  const Pixel colour{200, 120, 7, 255};
  // The ratios are mostly uneven, so source pixels are split between kept ones. If the shares did
  // not add up to a whole, 200 would drift; the comparison is exact.
  for (const Case c : {Case{7, 5, 3, 2}, Case{4096, 3, 2048, 1}, Case{3, 3000, 1, 2048}, Case{10, 10, 9, 9}}) {
    const std::vector<Pixel> source(static_cast<std::size_t>(c.width) * c.height, colour);
    const Sprite kept = Scale(source, c.width, c.height, c.keptWidth, c.keptHeight);
    for (int y = 0; y < c.keptHeight; ++y)
      for (int x = 0; x < c.keptWidth; ++x)
        ASSERT_EQ(At(kept, x, y), colour)
            << c.width << "x" << c.height << " to " << c.keptWidth << "x" << c.keptHeight << " at " << x << "," << y;
  }
}

TEST(RowScalerTest, EachKeptPixelIsTheMeanOfTheAreaItCovers) {
  // Three grey columns to two: the middle one is split between them.
  const std::vector<Pixel> greys{{0, 0, 0, 255}, {90, 90, 90, 255}, {180, 180, 180, 255}};
  // Each kept column covers 1.5 source columns: (0 + 90 / 2) / 1.5 = 30 and (90 / 2 + 180) / 1.5 =
  // 150.
  const Sprite across = Scale(greys, 3, 1, 2, 1);
  EXPECT_EQ(At(across, 0, 0), (Pixel{30, 30, 30, 255}));
  EXPECT_EQ(At(across, 1, 0), (Pixel{150, 150, 150, 255}));
  // The same down a column.
  const Sprite down = Scale(greys, 1, 3, 1, 2);
  EXPECT_EQ(At(down, 0, 0), (Pixel{30, 30, 30, 255}));
  EXPECT_EQ(At(down, 0, 1), (Pixel{150, 150, 150, 255}));
}

TEST(RowScalerTest, ClearPixelsLendNoColourAndHalveTheAlpha) {
  const std::vector<Pixel> edge{{255, 0, 0, 255}, {0, 255, 0, 0}, {255, 0, 0, 255}, {0, 255, 0, 0}};
  const Sprite kept = Scale(edge, 2, 2, 1, 1);
  // Colour is weighted by alpha, so the clear green adds nothing, while alpha is a plain mean: 510
  // / 4 = 127.5, rounded to 128.
  EXPECT_EQ(At(kept, 0, 0), (Pixel{255, 0, 0, 128}));
}

TEST(RowScalerTest, APictureOfTheKeptSizeIsCopiedUnchanged) {
  // The second pixel is fully clear yet must keep its 5, 6, 7, which averaging weighted by alpha
  // would lose.
  const std::vector<Pixel> source{{1, 2, 3, 4}, {5, 6, 7, 0}, {9, 10, 11, 12}, {13, 14, 15, 16}};
  const Sprite kept = Scale(source, 2, 2, 2, 2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(At(kept, i % 2, i / 2), source[static_cast<std::size_t>(i)]);
}

}  // namespace
