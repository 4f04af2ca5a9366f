// The sound card's mix: volumes, clipping, loops and ends, read straight from the mixed samples.
#include "platform/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Mixes the next `count` samples. The buffer starts out filled with 123 so that a sample Mix
// leaves unwritten shows up, above all where silence is expected. Each call moves the voices on,
// so successive calls read successive stretches.
std::vector<std::int16_t> MixOf(VoiceMixer& mixer, std::size_t count) {
  std::vector<std::int16_t> out(count, 123);
  mixer.Mix(out);
  return out;
}

// Both volumes multiply: 0.5 * 0.5 turns 1000 into 250. Two voices at 30000 sum to 60000 and are
// held at 32767, while the negative side stops at -32768. A volume of 3 acts as 1, and a master of
// -1 as 0.
TEST(VoiceMixerTest, ScalesEachVoiceByItsVolumeAndTheMasterAndClipsTheSum) {
  struct Case {
    const char* what;
    std::vector<float> volumes;  // one voice each, all playing the same samples
    float master;
    std::vector<std::int16_t> expected;
  };
  const std::vector<std::int16_t> samples = {1000, -1000, 30000, -30000};
  const std::vector<Case> cases = {
      {"one voice at full volume", {1.0f}, 1.0f, {1000, -1000, 30000, -30000}},
      {"a voice's own volume", {0.5f}, 1.0f, {500, -500, 15000, -15000}},
      {"the master over the voice's", {0.5f}, 0.5f, {250, -250, 7500, -7500}},
      {"two voices add, and clip at 16 bits", {1.0f, 1.0f}, 1.0f, {2000, -2000, 32767, -32768}},
      {"volumes kept within 0 to 1", {3.0f}, 2.0f, {1000, -1000, 30000, -30000}},
      {"a silent master", {1.0f}, -1.0f, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    VoiceMixer mixer;
    VoiceId voice = 1;
    for (const float volume : c.volumes) mixer.Add(voice++, samples, false, volume);
    // The master is set after the voices were added, so it has to reach voices already playing.
    mixer.SetMasterVolume(c.master);
    EXPECT_EQ(MixOf(mixer, samples.size()), c.expected) << c.what;
  }
}

TEST(VoiceMixerTest, AVoiceEndsAtItsLastSampleUnlessItLoops) {
  const std::vector<std::int16_t> samples = {10, 20, 30};
  VoiceMixer mixer;
  mixer.Add(1, samples, false, 1.0f);
  mixer.Add(2, samples, true, 1.0f);
  // Both voices play the same samples in step, so each sum is doubled until voice 1 runs out: 20,
  // 40, then 60.
  EXPECT_EQ(MixOf(mixer, 2), (std::vector<std::int16_t>{20, 40}));
  EXPECT_EQ(MixOf(mixer, 1), (std::vector<std::int16_t>{60}));
  EXPECT_FALSE(mixer.IsPlaying(1)) << "expected the voice gone once its last sample was mixed";
  EXPECT_TRUE(mixer.IsPlaying(2));
  // Across mixes and across its own end, a loop goes round: 10 20 30 10 20 ...
  EXPECT_EQ(MixOf(mixer, 5), (std::vector<std::int16_t>{10, 20, 30, 10, 20}));
  mixer.Remove(2);
  // Removing a voice that is already gone must do nothing.
  mixer.Remove(2);
  EXPECT_EQ(MixOf(mixer, 3), (std::vector<std::int16_t>{0, 0, 0})) << "expected silence with nothing playing";
}

// A loop without samples could never move forward, so it has to end instead of going round.
TEST(VoiceMixerTest, AVoiceWithNoSamplesEndsAtOnceEvenWhenLooping) {
  VoiceMixer mixer;
  mixer.Add(1, {}, true, 1.0f);
  EXPECT_FALSE(mixer.IsPlaying(1));
  EXPECT_EQ(MixOf(mixer, 2), (std::vector<std::int16_t>{0, 0}));
}

// Each sample equals its own index, so a stretch repeated, skipped or restarted within the mix
// gives a wrong value at a known place.
TEST(VoiceMixerTest, AMixLongerThanOneBlockCarriesEveryVoiceOn) {
  std::vector<std::int16_t> ramp(1000);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i);
  VoiceMixer mixer;
  mixer.Add(1, ramp, false, 1.0f);
  EXPECT_EQ(MixOf(mixer, 1000), ramp);
  EXPECT_FALSE(mixer.IsPlaying(1));
}

}  // namespace
