#include "platform/image/PictureDecoder.h"

#include "platform/image/TestPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace test_pictures;

TEST(PictureDecoderTest, APngComesBackPixelForPixelWithRowsFromTheTop) {
  const Sprite original = Gradient(7, 3);
  const DecodedPicture decoded = DecodePicture(EncodePng(original));

  ASSERT_TRUE(decoded.sprite) << decoded.error;
  EXPECT_EQ(decoded.sprite->width, 7);
  EXPECT_EQ(decoded.sprite->height, 3);
  EXPECT_EQ(decoded.sprite->rgba, original.rgba);
}

TEST(PictureDecoderTest, AJpegDecodesToItsSize) {
  const DecodedPicture decoded = DecodePicture(Jpeg(16, 8));

  ASSERT_TRUE(decoded.sprite) << decoded.error;
  EXPECT_EQ(decoded.sprite->width, 16);
  EXPECT_EQ(decoded.sprite->height, 8);
  EXPECT_EQ(decoded.sprite->rgba.size(), 16u * 8u * 4u);
}

TEST(PictureDecoderTest, BytesThatAreNoPictureGiveNoneAndSayWhy) {
  const std::string png = Png(8, 8);
  const std::string cases[] = {
      "",
      "not a picture",
      "<ZorvoGames/>",
      png.substr(0, 8),               // the signature alone
      png.substr(0, png.size() / 2),  // cut short in the pixel data
      std::string("\xff\xd8\xff\xe0", 4) + std::string(100, '\0'),
      std::string("GIF89a") + std::string(40, '\0'),
      "BM" + std::string(60, '\0'),
  };
  for (const std::string& bytes : cases) {
    const DecodedPicture decoded = DecodePicture(bytes);
    EXPECT_FALSE(decoded.sprite) << "expected no picture from " << bytes.size() << " bytes";
    EXPECT_NE(decoded.error, "") << "expected a reason for " << bytes.size() << " bytes";
  }
}

TEST(PictureDecoderTest, APictureOverTheCapIsRefusedFromItsHeader) {
  // Decoding these for real would need gigabytes; the refusal comes from the header alone.
  const DecodedPicture huge = DecodePicture(PngClaiming(20000, 20000));
  EXPECT_FALSE(huge.sprite);
  EXPECT_NE(huge.error.find("20000x20000"), std::string::npos) << "got '" << huge.error << "'";
  EXPECT_NE(huge.error.find("4096x4096"), std::string::npos) << "got '" << huge.error << "'";

  const DecodedPicture hugeColour = DecodePicture(PngClaiming(20000, 20000, PngKind::rgba));
  EXPECT_FALSE(hugeColour.sprite);
  EXPECT_NE(hugeColour.error, "");
  const DecodedPicture wide = DecodePicture(PngClaiming(4097, 1));
  EXPECT_NE(wide.error.find("larger than 4096x4096"), std::string::npos) << "got '" << wide.error << "'";
}

TEST(PictureDecoderTest, TheCapHoldsForEachSideAndAllowsPicturesExactlyAtIt) {
  struct Case {
    int width, height;
    bool decodes;
  };
  for (const Case c : {Case{8, 8, true}, Case{8, 3, true}, Case{9, 8, false}, Case{8, 9, false}}) {
    const DecodedPicture decoded = DecodePicture(Png(c.width, c.height), 8);
    EXPECT_EQ(static_cast<bool>(decoded.sprite), c.decodes)
        << c.width << "x" << c.height << " with a cap of 8: expected " << (c.decodes ? "a picture" : "a refusal")
        << ", got " << (decoded.sprite ? "a picture" : decoded.error);
  }
}

// Within the cap but longer than the game keeps: scaled down on decode, its shape kept.
TEST(PictureDecoderTest, APictureLongerThanTheGameKeepsIsScaledDownAsItIsDecoded) {
  struct Case {
    int width, height;
    int keptWidth, keptHeight;
  };
  for (const Case c : {Case{4096, 4096, 2048, 2048}, Case{4096, 1024, 2048, 512}, Case{1000, 3000, 682, 2048},
                       Case{2048, 100, 2048, 100}}) {
    const DecodedPicture decoded = DecodePicture(Png(c.width, c.height));
    ASSERT_TRUE(decoded.sprite) << decoded.error;
    EXPECT_EQ(decoded.sprite->width, c.keptWidth) << c.width << "x" << c.height;
    EXPECT_EQ(decoded.sprite->height, c.keptHeight) << c.width << "x" << c.height;
    EXPECT_EQ(decoded.sprite->rgba.size(), static_cast<std::size_t>(c.keptWidth) * c.keptHeight * 4u);
  }
}

}  // namespace
