// The synthesiser: lengths to the frame, pitch, envelopes, mixing, and samples that never leave [-1, 1].
#include "platform/audio/Synth.h"

#include "support/ClipPeak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Counts the sign changes between neighbouring frames of channel 0 in [from, to). Each step looks
// back one frame, so the loop starts at from + 1 and a range of one frame or none gives 0. Zero
// counts as non-negative, so a sample of exactly 0.0 between a negative and a positive one adds
// one crossing, not two.
int ZeroCrossings(const AudioClip& clip, std::size_t from, std::size_t to) {
  int crossings = 0;
  for (std::size_t frame = from + 1; frame < to; ++frame)
    if ((clip.Sample(frame - 1, 0) < 0.0f) != (clip.Sample(frame, 0) < 0.0f)) ++crossings;
  return crossings;
}

TEST(SynthTest, LengthsRoundToTheNearestFrame) {
  struct Case {
    std::string what;
    std::size_t frames;
    std::function<AudioClip()> make;
  };
  // Frames are seconds times 44100: 0.001 s is 44.1, so 44 frames. A mix lasts until the later of
  // its two ends: 0.25 + 0.5 = 0.75 s gives 33075, while 0.1 + 0.2 = 0.3 s lies inside the 1 s
  // tone and leaves 44100.
  const std::vector<Case> cases{
      {"tone 0.5 s", 22050, [] { return Synth::Tone(440.0, 0.5); }},
      {"chirp 0.25 s", 11025, [] { return Synth::Chirp(200.0, 800.0, 0.25); }},
      {"noise 0.1 s", 4410, [] { return Synth::Noise(0.1); }},
      {"tone 1 ms", 44, [] { return Synth::Tone(440.0, 0.001); }},
      {"silence of no time", 0, [] { return Synth::Silence(0.0); }},
      {"silence of negative time", 0, [] { return Synth::Silence(-1.0); }},
      {"concat 0.5 + 0.25", 33075,
       [] {
         return Synth::Concat({Synth::Tone(440, 0.5), Synth::Silence(0.25)});
       }},
      {"concat of nothing", 0, [] { return Synth::Concat({}); }},
      {"mix, later one reaches past", 33075,
       [] { return Synth::Mix(Synth::Tone(440, 0.5), Synth::Tone(660, 0.5), 0.25); }},
      {"mix, earlier one is longer", 44100,
       [] { return Synth::Mix(Synth::Tone(440, 1.0), Synth::Tone(660, 0.2), 0.1); }},
      {"envelope keeps the length", 13230, [] { return Synth::Envelope(Synth::Noise(0.3), Adsr{}); }},
  };
  for (const Case& c : cases) {
    const AudioClip clip = c.make();
    EXPECT_EQ(clip.FrameCount(), c.frames) << c.what;
    // The length follows the stored frames, not the seconds asked for: the 1 ms tone reports 44 /
    // 44100, about 0.000998 s.
    EXPECT_DOUBLE_EQ(clip.Length(), static_cast<double>(c.frames) / AudioClip::kSampleRate) << c.what;
    EXPECT_EQ(clip.Format(), SampleFormat::Float) << c.what;
  }
}

TEST(SynthTest, ToneHasItsPitchAndChirpSweeps) {
  const AudioClip tone = Synth::Tone(440.0, 1.0);
  // The tolerance of 2 takes up crossings that fall at the very ends of the clip.
  EXPECT_NEAR(ZeroCrossings(tone, 0, tone.FrameCount()), 880, 2) << "a 440 Hz tone crosses zero 880 times a second";

  const AudioClip chirp = Synth::Chirp(100.0, 1000.0, 1.0);
  // A tenth is 4410 frames, or 0.1 s. With two crossings a period, 145 Hz gives 145 * 0.1 * 2 = 29
  // and 955 Hz gives 191.
  const std::size_t tenth = chirp.FrameCount() / 10;
  const int early = ZeroCrossings(chirp, 0, tenth);
  const int late = ZeroCrossings(chirp, chirp.FrameCount() - tenth, chirp.FrameCount());
  // Mean frequencies of the two tenths are 145 Hz and 955 Hz.
  EXPECT_NEAR(early, 29, 3);
  EXPECT_NEAR(late, 191, 3);
}

TEST(SynthTest, SamplesStayWithinFullScale) {
  // Several rows would pass 1 if nothing held them: two equal tones in phase add up to 2, the gain
  // asks for 3, and the raw clip already stores 3 and -3 before Concat sees it.
  const std::vector<std::pair<std::string, AudioClip>> clips{
      {"loud square", Synth::Tone(300.0, 0.2, Waveform::Square, 2.0f)},
      {"loud noise", Synth::Noise(0.2, 1.5f)},
      {"sawtooth", Synth::Tone(300.0, 0.2, Waveform::Sawtooth)},
      {"triangle", Synth::Tone(300.0, 0.2, Waveform::Triangle)},
      {"two full-scale tones mixed", Synth::Mix(Synth::Tone(300.0, 0.2), Synth::Tone(300.0, 0.2))},
      {"gain of three", Synth::Gain(Synth::Tone(300.0, 0.2), 3.0f)},
      {"overshooting envelope",
       Synth::Envelope(Synth::Tone(300.0, 0.2, Waveform::Square), Adsr{0.01, 0.05, 4.0f, 0.05})},
      {"concat of raw loud samples", Synth::Concat({AudioClip("raw", 1, std::vector<float>{3.0f, -3.0f})})},
  };
  for (const auto& [what, clip] : clips) {
    EXPECT_LE(Peak(clip), 1.0f) << what;
    // Without a lower bound a clip of zeros would pass the check above.
    EXPECT_GT(Peak(clip), 0.5f) << what << ": expected a loud clip, got a quiet one";
  }
}

TEST(SynthTest, EnvelopeLevelFollowsItsStages) {
  const Adsr adsr{0.1, 0.2, 0.5f, 0.4};
  const double length = 1.0;
  // With a length of 1 s the attack ends at 0.1, the decay at 0.3, and the release starts at 1.0 -
  // 0.4 = 0.6. At 0.999 s the release has 0.001 of its 0.4 s left, so 0.5 * 0.001 / 0.4 = 0.00125.
  // Times before the note or at its end give 0.
  const std::vector<std::pair<double, float>> expected{
      {0.0, 0.0f}, {0.05, 0.5f}, {0.1, 1.0f},       {0.2, 0.75f}, {0.3, 0.5f},
      {0.6, 0.5f}, {0.8, 0.25f}, {0.999, 0.00125f}, {1.0, 0.0f},  {-0.1, 0.0f},
  };
  for (const auto& [seconds, level] : expected)
    EXPECT_NEAR(adsr.Level(seconds, length), level, 1e-4) << "at " << seconds << " s";

  // A note too short to reach its sustain releases from where it got to.
  const Adsr slow{0.5, 0.0, 1.0f, 0.2};
  // The release of 0.2 s starts at 0.4 - 0.2 = 0.2 s, where the attack has reached 0.2 / 0.5 =
  // 0.4. Halfway through the release, at 0.3 s, half of that is left.
  EXPECT_NEAR(slow.Level(0.2, 0.4), 0.4f, 1e-4) << "note off at 0.2 s, halfway up the attack";
  EXPECT_NEAR(slow.Level(0.3, 0.4), 0.2f, 1e-4);
  // Stages of no length must not turn into 0 / 0, whose NaN would fail the comparison.
  const Adsr instant{0.0, 0.0, 1.0f, 0.0};
  EXPECT_NEAR(instant.Level(0.0, 1.0), 1.0f, 1e-6) << "no attack starts at full level";
}

TEST(SynthTest, EnvelopedClipPeaksAtTheEndOfTheAttack) {
  // A square wave has full-scale samples everywhere, so the envelope shows through unchanged.
  const AudioClip shaped = Synth::Envelope(Synth::Tone(50.0, 1.0, Waveform::Square), Adsr{0.25, 0.25, 0.3f, 0.25});
  // The strict comparison keeps the first of several equally loud frames, so a tie does not move
  // the result later.
  std::size_t loudest = 0;
  for (std::size_t frame = 0; frame < shaped.FrameCount(); ++frame)
    if (std::abs(shaped.Sample(frame, 0)) > std::abs(shaped.Sample(loudest, 0))) loudest = frame;
  EXPECT_NEAR(static_cast<double>(loudest) / AudioClip::kSampleRate, 0.25, 2.0 / AudioClip::kSampleRate);
  EXPECT_NEAR(std::abs(shaped.Sample(loudest, 0)), 1.0f, 1e-3);
  // Decay ends at 0.5 s and release starts at 0.75 s, so 0.6 s lies in the sustain.
  EXPECT_NEAR(std::abs(shaped.Sample(Synth::FramesFor(0.6), 0)), 0.3f, 1e-4) << "expected the sustain level";
  EXPECT_LT(std::abs(shaped.Sample(shaped.FrameCount() - 1, 0)), 1e-3f) << "expected the release to end silent";
}

TEST(SynthTest, MixLaysTheSecondClipAtItsOffsetOnEveryChannel) {
  const AudioClip stereo("pad", 2, std::vector<float>(2 * 100, 0.25f));
  const AudioClip blip("blip", 1, std::vector<float>(10, 0.5f));
  // Fifty frames written as seconds, so the ten-frame blip covers frames 50 to 59. Frames 49 and
  // 60 below are the neighbours just outside it, where an offset wrong by one frame would show.
  const double offset = 50.0 / AudioClip::kSampleRate;
  const AudioClip mixed = Synth::Mix(stereo, blip, offset);
  ASSERT_EQ(mixed.Channels(), 2);
  ASSERT_EQ(mixed.FrameCount(), 100u);
  for (int channel = 0; channel < 2; ++channel) {
    EXPECT_FLOAT_EQ(mixed.Sample(49, channel), 0.25f) << "channel " << channel;
    EXPECT_FLOAT_EQ(mixed.Sample(50, channel), 0.75f) << "channel " << channel;
    EXPECT_FLOAT_EQ(mixed.Sample(59, channel), 0.75f) << "channel " << channel;
    EXPECT_FLOAT_EQ(mixed.Sample(60, channel), 0.25f) << "channel " << channel;
  }

  // The result takes the larger channel count, whichever part comes first. The blip fills frames 0
  // to 9, so the pad starts at frame 10.
  const AudioClip joined = Synth::Concat({blip, stereo});
  EXPECT_EQ(joined.Channels(), 2);
  EXPECT_FLOAT_EQ(joined.Sample(0, 1), 0.5f) << "a mono part sounds on both channels";
  EXPECT_FLOAT_EQ(joined.Sample(10, 1), 0.25f);
}

TEST(SynthTest, NoiseIsRepeatableBySeed) {
  const AudioClip first = Synth::Noise(0.05, 1.0f, 7);
  const AudioClip again = Synth::Noise(0.05, 1.0f, 7);
  const AudioClip other = Synth::Noise(0.05, 1.0f, 8);
  int same = 0;
  int differ = 0;
  for (std::size_t frame = 0; frame < first.FrameCount(); ++frame) {
    same += first.Sample(frame, 0) == again.Sample(frame, 0);
    differ += first.Sample(frame, 0) != other.Sample(frame, 0);
  }
  EXPECT_EQ(same, static_cast<int>(first.FrameCount()));
  // Two seeds may agree on a few samples by chance, so a tenth is allowed. Multiplying before
  // dividing matters in whole numbers: 2205 * 9 / 10 is 1984, while 9 / 10 alone would be 0.
  EXPECT_GT(differ, static_cast<int>(first.FrameCount()) * 9 / 10);
}

TEST(SynthTest, LowPassKeepsLowTonesAndDampsHighOnes) {
  const AudioClip low = Synth::LowPass(Synth::Tone(50.0, 0.5), 500.0);
  // The tone lies a hundred times above the cutoff, where even a first-order filter leaves about a
  // hundredth of it; 0.05 gives room above that.
  const AudioClip high = Synth::LowPass(Synth::Tone(10000.0, 0.5), 100.0);
  EXPECT_GT(Peak(low), 0.9f);
  EXPECT_LT(Peak(high), 0.05f);
}

TEST(SynthTest, HighPassKeepsHighTonesAndDampsLowOnes) {
  const AudioClip high = Synth::HighPass(Synth::Tone(5000.0, 0.5), 300.0);
  const AudioClip low = Synth::HighPass(Synth::Tone(30.0, 0.5), 300.0);
  EXPECT_GT(Peak(high), 0.9f);
  EXPECT_LT(Peak(low), 0.15f);
}

TEST(SynthTest, NormalizeBringsTheLoudestSampleToThePeakGiven) {
  EXPECT_NEAR(Peak(Synth::Normalize(Synth::Tone(440.0, 0.2, Waveform::Sine, 0.2f), 0.8f)), 0.8f, 1e-4f);
  EXPECT_NEAR(Peak(Synth::Normalize(Synth::Tone(440.0, 0.2), 0.5f)), 0.5f, 1e-4f);
  // Silence has a peak of 0, so scaling by wanted peak over found peak would divide by zero; the
  // samples must come out as 0 instead.
  EXPECT_EQ(Peak(Synth::Normalize(Synth::Silence(0.1), 0.8f)), 0.0f) << "expected silence to stay silent";
}

}  // namespace
