/*
 * Checks DecodePicture by handing it picture files built in memory and comparing what comes back
 * with the gradient they were made from. A success is a sprite of 4 bytes per pixel, whatever the
 * channels of the file; a failure is an empty sprite with a reason in the error text. The later
 * tests lower the optional limits, in the order largest side accepted, longest side kept and bytes
 * allowed once decoded, or forge a header so that a refusal must come before the pixels are read.
 */
#include "platform/image/PictureDecoder.h"

#include "platform/image/TestPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace test_pictures;

// Blue holds the row number in the gradient, so a picture decoded upside down would differ here
// even though red and green are the same in each row.
TEST(PictureDecoderTest, APngComesBackPixelForPixelWithRowsFromTheTop) {
  const Sprite original = Gradient(7, 3);
  const DecodedPicture decoded = DecodePicture(EncodePng(original));

  ASSERT_TRUE(decoded.sprite) << decoded.error;
  EXPECT_EQ(decoded.sprite->width, 7);
  EXPECT_EQ(decoded.sprite->height, 3);
  EXPECT_EQ(decoded.sprite->rgba, original.rgba);
}

TEST(PictureDecoderTest, EveryKindOfPngComesBackAsRgba) {
  Sprite original = Gradient(5, 2);
  // Gives the pixels differing alphas, 27, 63, 99 and so on, none of them 255. Without this a
  // decoder that dropped alpha and filled in 255 would still pass.
  for (std::size_t at = 3; at < original.rgba.size(); at += 4) original.rgba[at] = static_cast<std::uint8_t>(at * 9);
  struct Case {
    int channels;
    const char* kind;
  };
  for (const Case c : {Case{1, "grey"}, Case{2, "grey and alpha"}, Case{3, "colour"}, Case{4, "colour and alpha"}}) {
    const DecodedPicture decoded = DecodePicture(PngOfChannels(original, c.channels));
    ASSERT_TRUE(decoded.sprite) << c.kind << ": " << decoded.error;
    // The loop below indexes both buffers with the same offsets, so a size mismatch has to end the
    // test first.
    ASSERT_EQ(decoded.sprite->rgba.size(), original.rgba.size()) << c.kind;
    for (std::size_t at = 0; at < original.rgba.size(); at += 4) {
      const std::uint8_t* o = &original.rgba[at];
      const std::uint8_t* d = &decoded.sprite->rgba[at];
      // One and two channels are grey, so red is expected in all three colours; two and four carry
      // alpha, and the others must come back opaque.
      const bool grey = c.channels <= 2;
      const bool alpha = c.channels % 2 == 0;
      EXPECT_EQ(d[0], o[0]) << c.kind << " at " << at / 4;
      EXPECT_EQ(d[1], grey ? o[0] : o[1]) << c.kind << " at " << at / 4;
      EXPECT_EQ(d[2], grey ? o[0] : o[2]) << c.kind << " at " << at / 4;
      EXPECT_EQ(d[3], alpha ? o[3] : 255) << c.kind << " at " << at / 4;
    }
  }
}

// JPEG is lossy, so only the dimensions and the buffer size are compared, not the pixels.
TEST(PictureDecoderTest, AJpegDecodesToItsSize) {
  const DecodedPicture decoded = DecodePicture(Jpeg(16, 8));

  ASSERT_TRUE(decoded.sprite) << decoded.error;
  EXPECT_EQ(decoded.sprite->width, 16);
  EXPECT_EQ(decoded.sprite->height, 8);
  EXPECT_EQ(decoded.sprite->rgba.size(), 16u * 8u * 4u);
}

TEST(PictureDecoderTest, BytesThatAreNoPictureGiveNoneAndSayWhy) {
  const std::string png = Png(8, 8);
  const std::string jpeg = Jpeg(64, 64);
  const std::string largePng = Png(3000, 40);
  std::string damagedJpeg = jpeg;
  // Overwrites the second half but leaves the last two bytes, the end marker, in place. The file
  // still starts and ends like a JPEG, so the damage has to be noticed in the data between.
  for (std::size_t at = jpeg.size() / 2; at < jpeg.size() - 2; ++at) damagedJpeg[at] = static_cast<char>(at * 37);
  const std::string cases[] = {
      "",
      "not a picture",
      "<ZorvoGames/>",
      png.substr(0, 8),                             // the signature alone
      png.substr(0, png.size() / 2),                // cut short in the pixel data
      largePng.substr(0, largePng.size() * 3 / 4),  // cut short while it is scaled down
      jpeg.substr(0, 3),
      jpeg.substr(0, jpeg.size() / 2),
      damagedJpeg,
      std::string("\xff\xd8\xff\xe0", 4) + std::string(100, '\0'),
      std::string("GIF89a") + std::string(40, '\0'),
      "BM" + std::string(60, '\0'),
  };
  // Both halves of the failure contract are checked for each input: no sprite, and an error that
  // is not empty.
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

  // Only some reason is expected here, not a wording, because the picture library may turn this
  // header down before the decoder's own cap is reached.
  const DecodedPicture hugeColour = DecodePicture(PngClaiming(20000, 20000, PngKind::rgba));
  EXPECT_FALSE(hugeColour.sprite);
  EXPECT_NE(hugeColour.error, "");
  // One column too many on a picture of just 4097 pixels: the cap limits the length of a side, not
  // the area.
  const DecodedPicture wide = DecodePicture(PngClaiming(4097, 1));
  EXPECT_NE(wide.error.find("larger than 4096x4096"), std::string::npos) << "got '" << wide.error << "'";
}

TEST(PictureDecoderTest, TheCapHoldsForEachSideAndAllowsPicturesExactlyAtIt) {
  struct Case {
    int width, height;
    bool decodes;
  };
  // With a cap of 8, 8x8 passes because the limit is inclusive, while 9x8 and 8x9 each break it on
  // one side only, so a check that forgot width or height would show.
  for (const Case c : {Case{8, 8, true}, Case{8, 3, true}, Case{9, 8, false}, Case{8, 9, false}}) {
    const DecodedPicture decoded = DecodePicture(Png(c.width, c.height), 8);
    EXPECT_EQ(static_cast<bool>(decoded.sprite), c.decodes)
        << c.width << "x" << c.height << " with a cap of 8: expected " << (c.decodes ? "a picture" : "a refusal")
        << ", got " << (decoded.sprite ? "a picture" : decoded.error);
  }
}

// Within the cap but longer than the game keeps: scaled down on decode, its shape and its picture kept
// (the gradient's red still runs from 0 on the left to 255 on the right).
TEST(PictureDecoderTest, APictureLongerThanTheGameKeepsIsScaledDownAsItIsDecoded) {
  struct Case {
    int width, height;
    int keptWidth, keptHeight;
  };
  for (const bool jpeg : {false, true}) {
    // The longer side becomes 2048 and the other follows, rounded down: 1000x3000 gives 1000 *
    // 2048 / 3000 = 682.67, kept as 682. A side of exactly 2048 is left alone.
    for (const Case c : {Case{4096, 4096, 2048, 2048}, Case{4096, 1024, 2048, 512}, Case{1000, 3000, 682, 2048},
                         Case{3000, 999, 2048, 681}, Case{2048, 100, 2048, 100}}) {
      const std::string file = jpeg ? Jpeg(c.width, c.height) : Png(c.width, c.height);
      const DecodedPicture decoded = DecodePicture(file);
      const std::string what = (jpeg ? "JPEG " : "PNG ") + std::to_string(c.width) + "x" + std::to_string(c.height);
      ASSERT_TRUE(decoded.sprite) << what << ": " << decoded.error;
      EXPECT_EQ(decoded.sprite->width, c.keptWidth) << what;
      EXPECT_EQ(decoded.sprite->height, c.keptHeight) << what;
      ASSERT_EQ(decoded.sprite->rgba.size(), static_cast<std::size_t>(c.keptWidth) * c.keptHeight * 4u) << what;
      // JPEG loses detail, so it gets more room; for PNG the 2 only absorbs rounding in the
      // gradient and in the averaging.
      const int tolerance = jpeg ? 8 : 2;
      const std::size_t middleRow = static_cast<std::size_t>(c.keptHeight / 2) * c.keptWidth * 4;
      // Both ends and the middle are sampled, so a shifted or cropped picture shows up in red.
      // Blue is left out because the gradient's row number wraps after 255, which leaves no simple
      // expected value once rows are merged.
      for (const int x : {0, c.keptWidth / 2, c.keptWidth - 1}) {
        const int expectedRed = x * 255 / (c.keptWidth - 1);
        const std::uint8_t* pixel = &decoded.sprite->rgba[middleRow + static_cast<std::size_t>(x) * 4];
        EXPECT_NEAR(pixel[0], expectedRed, tolerance) << what << " at column " << x;
        EXPECT_NEAR(pixel[1], 40, tolerance) << what << " at column " << x;
        EXPECT_EQ(pixel[3], 255) << what << " at column " << x;
      }
    }
  }
}

// A picture whose kept size would take more than it may is refused from its header, never decoded.
TEST(PictureDecoderTest, APictureOverItsBudgetIsRefusedAndSaysItsSizes) {
  const std::string file = Png(4096, 16);  // kept at 2048 x 8: 65536 bytes
  for (const bool jpeg : {false, true}) {
    // The kept picture needs 2048 * 8 * 4 = 65536 bytes, so a budget of 65535 is one byte short.
    // It is the kept size that counts, not the 4096x16 of the file.
    const DecodedPicture refused = DecodePicture(jpeg ? Jpeg(4096, 16) : file, kMaxPictureSide, 2048, 65535);
    EXPECT_FALSE(refused.sprite);
    EXPECT_TRUE(refused.overBudget);
    EXPECT_NE(refused.error.find("4096x16, kept at 2048x8 it would take 65536 bytes decoded, more than the 65535"),
              std::string::npos)
        << "got '" << refused.error << "'";
    // A budget that matches the need exactly is enough.
    const DecodedPicture kept = DecodePicture(jpeg ? Jpeg(4096, 16) : file, kMaxPictureSide, 2048, 65536);
    EXPECT_TRUE(kept.sprite) << kept.error;
    EXPECT_FALSE(kept.overBudget);
  }
}

#if AR_PICTURE_LIBRARIES
// Its rows are only finished by the last pass, so a large interlaced picture cannot be scaled as it is read.
TEST(PictureDecoderTest, AnInterlacedPngLongerThanTheGameKeepsIsRefusedAndSaysWhy) {
  // The file carries the data of a 2x2 picture, so the size in the message can only have been
  // taken from the header.
  const DecodedPicture decoded = DecodePicture(PngClaiming(4096, 16, PngKind::rgba, PngOrder::interlaced));
  EXPECT_FALSE(decoded.sprite);
  EXPECT_NE(decoded.error.find("interlaced PNG of 4096x16"), std::string::npos) << "got '" << decoded.error << "'";
}
#endif

}  // namespace
