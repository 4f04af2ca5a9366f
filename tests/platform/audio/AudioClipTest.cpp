// Audio clips: both sample formats read alike, and malformed sample data is repaired, not trusted.
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace {

TEST(AudioClipTest, Int16SamplesReadAsFullScaleFloats) {
  // The samples are interleaved: frame 0 is -32768 and 16384, which divided by 32768 give -1.0 and
  // 0.5. The last, 32767, gives about 0.99997, so it is compared with a tolerance.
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

TEST(AudioClipTest, Int16CopyKeepsTheSoundWithinOneStep) {
  // 1.7 and -3.0 lie outside the 16-bit range and must be clamped, not wrapped. 1.7 becomes 32767,
  // which reads back exactly one step of 1/32768 below 1.0, so the tolerance cannot be tighter.
  const std::vector<float> samples{0.0f, 0.5f, -0.5f, 0.999f, -1.0f, 1.7f, -3.0f, 0.12345f};
  const AudioClip floats("call", 2, samples);
  const AudioClip ints = floats.ToInt16();
  EXPECT_EQ(ints.Format(), SampleFormat::Int16);
  EXPECT_EQ(ints.Name(), "call");
  EXPECT_EQ(ints.Channels(), 2);
  ASSERT_EQ(ints.FrameCount(), floats.FrameCount());
  for (std::size_t frame = 0; frame < floats.FrameCount(); ++frame)
    for (int channel = 0; channel < 2; ++channel) {
      const float expected = std::clamp(floats.Sample(frame, channel), -1.0f, 1.0f);
      EXPECT_NEAR(ints.Sample(frame, channel), expected, 1.0f / 32768.0f)
          << "frame " << frame << " channel " << channel << ": expected " << expected << ", got "
          << ints.Sample(frame, channel);
    }
  EXPECT_EQ(ints.ToInt16().Int16Samples().size(), ints.Int16Samples().size()) << "expected a 16-bit clip kept as it is";
}

TEST(AudioClipTest, RecipeRunsOnceWhenFirstReadAndCopiesShareItsClip) {
  int made = 0;
  const AudioClip clip("moo_call", [&made] {
    ++made;
    return AudioClip("scratch", 2, std::vector<std::int16_t>{16384, -16384, 0, 8192});
  });
  EXPECT_EQ(clip.Name(), "moo_call");
  EXPECT_EQ(made, 0) << "expected nothing made before the samples are asked for";
  // The copy is taken while the clip is still unmade and is the first to be read, so the sharing
  // has to reach back to the clip it was copied from.
  const AudioClip copy = clip;
  EXPECT_EQ(copy.FrameCount(), 2u);
  EXPECT_EQ(clip.Channels(), 2);
  EXPECT_EQ(clip.Format(), SampleFormat::Int16);
  EXPECT_FLOAT_EQ(clip.Sample(0, 1), -0.5f);
  EXPECT_FLOAT_EQ(copy.Sample(1, 1), 0.25f);
  EXPECT_EQ(clip.Int16Samples().data(), copy.Int16Samples().data()) << "expected the copies to share one made clip";
  EXPECT_EQ(made, 1) << "expected the recipe run once, got " << made << " runs";
  EXPECT_EQ(clip.Name(), "moo_call") << "expected the name kept over the recipe's";
  EXPECT_EQ(clip.ToInt16().Name(), "moo_call");
}

TEST(AudioClipTest, MadeAheadTheRecipeRunsOnceOffTheMainThreadAndMadeClipsAreLeftAlone) {
  // Atomic because the recipe counts on another thread while the test reads the total on its own.
  std::atomic<int> made{0};
  std::promise<std::thread::id> makerThread;
  const AudioClip clip("crash", [&] {
    ++made;
    // A promise takes one value only, so a second run of the recipe would throw here as well as
    // raise the count.
    makerThread.set_value(std::this_thread::get_id());
    return AudioClip("", 1, std::vector<float>(441, 0.25f));
  });
  std::future<std::thread::id> maker = makerThread.get_future();
  clip.MakeAhead();
  // get() blocks until the recipe has reported its thread, which happens before the recipe returns
  // its clip. The read below may therefore arrive while the clip is still being made.
  EXPECT_NE(maker.get(), std::this_thread::get_id()) << "expected the clip made on the clip-making thread";
  EXPECT_DOUBLE_EQ(clip.Length(), 0.01) << "the first read waits for the clip in the making, or finds it made";
  clip.MakeAhead();
  // This clip is built from samples and has no recipe, so MakeAhead has nothing to run and must
  // leave its ten frames readable.
  const AudioClip plain("click", 1, std::vector<float>(10, 0.5f));
  plain.MakeAhead();
  EXPECT_EQ(plain.FrameCount(), 10u);
  // Frame 440 is the last of the 441; one further would read as silence.
  EXPECT_FLOAT_EQ(clip.Sample(440, 0), 0.25f);
  EXPECT_EQ(made.load(), 1) << "expected the recipe run once, got " << made.load() << " runs";
}

TEST(AudioClipTest, MonoAnswersEveryChannel) {
  const AudioClip clip("click", 1, std::vector<float>{0.25f, -0.5f});
  EXPECT_FLOAT_EQ(clip.Sample(1, 0), -0.5f);
  EXPECT_FLOAT_EQ(clip.Sample(1, 1), -0.5f);
  EXPECT_DOUBLE_EQ(clip.Length(), 2.0 / AudioClip::kSampleRate);
}

TEST(AudioClipTest, MalformedDataIsRepaired) {
  // Three samples over two channels make one whole frame, so 0.1 and 0.2 stay and 0.3 goes.
  const AudioClip oddStereo("odd", 2, std::vector<float>{0.1f, 0.2f, 0.3f});
  EXPECT_EQ(oddStereo.FrameCount(), 1u) << "expected the partial last frame dropped";
  EXPECT_EQ(oddStereo.FloatSamples().size(), 2u);

  // Taken as mono, each sample is a frame of its own, giving three. Dividing by the six channels
  // asked for would have left no whole frame at all.
  const AudioClip surround("surround", 6, std::vector<float>{0.1f, 0.2f, 0.3f});
  EXPECT_EQ(surround.Channels(), 1) << "expected an unsupported channel count taken as mono";
  EXPECT_EQ(surround.FrameCount(), 3u);
}

}  // namespace
