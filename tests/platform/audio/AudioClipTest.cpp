// Audio clips: both sample formats read alike, and malformed sample data is repaired, not trusted.
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

namespace {

TEST(AudioClipTest, Int16SamplesReadAsFullScaleFloats) {
  const AudioClip clip("crash", 2, std::vector<std::int16_t>{-32768, 16384, 0, 32767});
  EXPECT_EQ(clip.Format(), SampleFormat::Int16);
  EXPECT_EQ(clip.FrameCount(), 2u);
  EXPECT_FLOAT_EQ(clip.Sample(0, 0), -1.0f);
  EXPECT_FLOAT_EQ(clip.Sample(0, 1), 0.5f);
  EXPECT_NEAR(clip.Sample(1, 1), 1.0f, 1e-4);
  EXPECT_FLOAT_EQ(clip.Sample(2, 0), 0.0f) << "past the end reads as silence";
  EXPECT_EQ(clip.Int16Samples().size(), 4u);
  EXPECT_TRUE(clip.FloatSamples().empty());
}

TEST(AudioClipTest, MonoAnswersEveryChannel) {
  const AudioClip clip("click", 1, std::vector<float>{0.25f, -0.5f});
  EXPECT_FLOAT_EQ(clip.Sample(1, 0), -0.5f);
  EXPECT_FLOAT_EQ(clip.Sample(1, 1), -0.5f);
  EXPECT_DOUBLE_EQ(clip.Length(), 2.0 / AudioClip::kSampleRate);
}

TEST(AudioClipTest, MalformedDataIsRepaired) {
  const AudioClip oddStereo("odd", 2, std::vector<float>{0.1f, 0.2f, 0.3f});
  EXPECT_EQ(oddStereo.FrameCount(), 1u) << "expected the partial last frame dropped";
  EXPECT_EQ(oddStereo.FloatSamples().size(), 2u);

  const AudioClip surround("surround", 6, std::vector<float>{0.1f, 0.2f, 0.3f});
  EXPECT_EQ(surround.Channels(), 1) << "expected an unsupported channel count taken as mono";
  EXPECT_EQ(surround.FrameCount(), 3u);
}

}  // namespace
