// The posters drawn in code: painted when first shown, not when made, and then whole pictures of
// their game's colours.
#include "scenes/art/AdvertisedGames.h"
#include "scenes/art/PosterArt.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

TEST(PosterArtTest, PicturesArePaintedWhenFirstShownAndAreWholeThen) {
  const PosterGame& game = AdvertisedGames::NetworkAdvertisers().front();
  struct Case {
    const char* name;
    std::shared_ptr<const Sprite> sprite;
    int width, height;
  };
  const Case cases[] = {{"poster", PosterArt::Poster(game, 60, 40), 60, 40},
                        {"background", PosterArt::Background(game, 48, 27), 48, 27},
                        {"hero", PosterArt::Hero(game, 32), 32, 32}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.sprite->width, c.width) << c.name;
    EXPECT_EQ(c.sprite->height, c.height) << c.name;
    // The order matters: rgba is looked at before the first Pixels() call, because that call is
    // the one expected to paint.
    EXPECT_TRUE(c.sprite->rgba.empty()) << "expected the " << c.name << " not painted before it is shown";
    const std::vector<std::uint8_t>& pixels = c.sprite->Pixels();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(c.width) * c.height * 4) << c.name;
    std::size_t seen = 0;
    // Each pixel is four bytes with alpha last, so the walk starts at 3 and steps by 4.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) seen += pixels[alpha] > 0;
    // Size / 4 is the pixel count and / 10 a tenth of it: the 60 × 40 poster has 2400 pixels, so
    // more than 240 must not be fully transparent.
    EXPECT_GT(seen, pixels.size() / 4 / 10) << "expected the " << c.name << " painted";
    // The same address shows that a second call hands back the same buffer.
    EXPECT_EQ(&c.sprite->Pixels(), &pixels) << "expected the " << c.name << " painted once";
  }
}

}  // namespace
