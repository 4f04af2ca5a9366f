// The sound card's mix: volumes, the limiter, loops and ends, read straight from the mixed samples.
#include "platform/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <vector>

namespace {

// Fills the buffer with 123 before mixing, so a sample that Mix leaves unwritten, or adds to
// instead of replacing, shows up in the comparison. Voices and limiter state stay in the mixer, so
// successive calls read successive stretches of the same sound.
std::vector<std::int16_t> MixOf(VoiceMixer& mixer, std::size_t count) {
  std::vector<std::int16_t> out(count, 123);
  mixer.Mix(out);
  return out;
}

TEST(VoiceMixerTest, ScalesEachVoiceByItsVolumeAndTheMaster) {
  struct Case {
    const char* what;
    std::vector<float> volumes;  // one voice each, all playing the same samples
    float master;
    std::vector<std::int16_t> expected;
  };
  const std::vector<std::int16_t> samples = {1000, -1000, 12000, -12000};
  const std::vector<Case> cases = {
      {"one voice at full volume", {1.0f}, 1.0f, {1000, -1000, 12000, -12000}},
      {"a voice's own volume", {0.5f}, 1.0f, {500, -500, 6000, -6000}},
      {"the master over the voice's", {0.5f}, 0.5f, {250, -250, 3000, -3000}},
      {"two voices add", {1.0f, 1.0f}, 1.0f, {2000, -2000, 24000, -24000}},
      {"volumes kept within 0 to 1", {3.0f}, 2.0f, {1000, -1000, 12000, -12000}},
      {"a silent master", {1.0f}, -1.0f, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // A new mixer for each row, so no voice, master volume or limiter gain carries over from the
    // row before.
    VoiceMixer mixer;
    VoiceId voice = 1;
    for (const float volume : c.volumes) mixer.Add(voice++, samples, false, volume);
    // Set after the voices were added, so the master must also act on voices already playing. It
    // multiplies with the voice's own volume: 12000 * 0.5 * 0.5 = 3000.
    mixer.SetMasterVolume(c.master);
    EXPECT_EQ(MixOf(mixer, samples.size()), c.expected) << c.what;
  }
}

TEST(VoiceMixerTest, TheLimiterKeepsLoudVoicesTogetherUnderFullScaleAndLetsGoAfterwards) {
  // Three loud voices at once, a burst a tenth of a second long, then a quiet tone.
  std::vector<std::int16_t> loud(4410);
  // Three of these add up to 90000 either way, far outside the 16-bit range, so the sum must be
  // held in a wider type before the limiter turns it down.
  for (std::size_t i = 0; i < loud.size(); ++i) loud[i] = static_cast<std::int16_t>(i % 2 ? -30000 : 30000);
  std::vector<std::int16_t> quiet(44100, 8000);
  VoiceMixer mixer;
  for (VoiceId voice = 1; voice <= 3; ++voice) mixer.Add(voice, loud, false, 1.0f);
  const std::vector<std::int16_t> burst = MixOf(mixer, loud.size());
  for (const std::int16_t sample : burst)
    ASSERT_LE(std::abs(sample), static_cast<int>(VoiceMixer::kCeiling)) << "expected no sample over the ceiling";
  EXPECT_EQ(std::abs(burst.back()), static_cast<int>(VoiceMixer::kCeiling)) << "expected the burst turned down to it";
  // The three loud voices ended with the burst, so the quiet tone plays alone and a first sample
  // below 8000 can come only from gain still held down from the mix before.
  mixer.Add(4, quiet, false, 1.0f);
  const std::vector<std::int16_t> after = MixOf(mixer, quiet.size());
  EXPECT_LT(after.front(), 8000) << "expected the gain to come back gradually, not at once";
  EXPECT_EQ(after.back(), 8000) << "expected the quiet tone at its own level a second later";
}

TEST(VoiceMixerTest, AVoiceEndsAtItsLastSampleUnlessItLoops) {
  const std::vector<std::int16_t> samples = {10, 20, 30};
  VoiceMixer mixer;
  mixer.Add(1, samples, false, 1.0f);
  mixer.Add(2, samples, true, 1.0f);
  // Both voices add up: 10 + 10 and 20 + 20. The next mix takes the last sample of each, 30 + 30,
  // which ends voice 1 and sends voice 2 back to its start.
  EXPECT_EQ(MixOf(mixer, 2), (std::vector<std::int16_t>{20, 40}));
  EXPECT_EQ(MixOf(mixer, 1), (std::vector<std::int16_t>{60}));
  EXPECT_FALSE(mixer.IsPlaying(1)) << "expected the voice gone once its last sample was mixed";
  EXPECT_TRUE(mixer.IsPlaying(2));
  // Across mixes and across its own end, a loop goes round: 10 20 30 10 20 ...
  EXPECT_EQ(MixOf(mixer, 5), (std::vector<std::int16_t>{10, 20, 30, 10, 20}));
  mixer.Remove(2);
  // Removing a voice that is already gone must do no harm.
  mixer.Remove(2);
  EXPECT_EQ(MixOf(mixer, 3), (std::vector<std::int16_t>{0, 0, 0})) << "expected silence with nothing playing";
}

TEST(VoiceMixerTest, AVoiceWithNoSamplesEndsAtOnceEvenWhenLooping) {
  VoiceMixer mixer;
  // A loop over no samples could go round without ever moving on, so the voice must be gone before
  // the first mix.
  mixer.Add(1, {}, true, 1.0f);
  EXPECT_FALSE(mixer.IsPlaying(1));
  EXPECT_EQ(MixOf(mixer, 2), (std::vector<std::int16_t>{0, 0}));
}

TEST(VoiceMixerTest, AMixLongerThanOneBlockCarriesEveryVoiceOn) {
  std::vector<std::int16_t> ramp(1000);
  // Each sample equals its own index, so one dropped or repeated where two blocks meet shifts what
  // follows and shows.
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i);
  VoiceMixer mixer;
  mixer.Add(1, ramp, false, 1.0f);
  EXPECT_EQ(MixOf(mixer, 1000), ramp);
  EXPECT_FALSE(mixer.IsPlaying(1));
}

}  // namespace
