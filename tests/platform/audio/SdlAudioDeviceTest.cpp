// Sound through SDL2's audio device on a machine that may have no sound card: the device falls back to
// SDL's dummy driver, which plays clips out in time like a card.
#include "platform/audio/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

AudioClipPtr Tone(const char* name, double seconds, int channels = 1) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * AudioClip::kSampleRate) * channels);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50) % 2 ? 0.3f : -0.3f;
  return std::make_shared<const AudioClip>(name, channels, std::move(samples));
}

// The dummy driver plays in real time: wait for the clip's end, giving up long after it.
bool EndsWithin(const SdlAudioDevice& device, VoiceId voice, std::chrono::seconds patience) {
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  while (device.IsPlaying(voice)) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

class SdlAudioDeviceTest : public ::testing::Test {
protected:
  // A driver that cannot open stands for a machine without a sound card.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "no-such-sound-card", 1);
    device = std::make_unique<SdlAudioDevice>();
  }
  void Open() { ASSERT_TRUE(device->Open()) << "expected SDL's dummy driver to open"; }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

  std::unique_ptr<SdlAudioDevice> device;
};

TEST_F(SdlAudioDeviceTest, FallsBackToTheDummyDriverAndPlaysClipsToTheirEnd) {
  Open();
  EXPECT_EQ(device->DriverName(), "dummy");
  const VoiceId shortVoice = device->Start({Tone("click", 0.05), "Button", false, true, 1.0f});
  const VoiceId stereoVoice = device->Start({Tone("fanfare", 0.05, 2), "Result", false, true, 1.0f});
  const VoiceId loopVoice = device->Start({Tone("music", 0.05), "Music", true, false, 0.5f});
  EXPECT_NE(shortVoice, loopVoice);
  EXPECT_TRUE(device->IsPlaying(shortVoice));
  EXPECT_TRUE(EndsWithin(*device, shortVoice, std::chrono::seconds(10))) << "expected the click to end";
  EXPECT_TRUE(EndsWithin(*device, stereoVoice, std::chrono::seconds(10))) << "expected the stereo clip to end";
  EXPECT_TRUE(device->IsPlaying(loopVoice)) << "expected the loop to go on past its clip's length";
  device->Stop(loopVoice);
  EXPECT_FALSE(device->IsPlaying(loopVoice));
  device->Stop(loopVoice);  // stopping again does nothing
  EXPECT_FALSE(device->IsPlaying(12345)) << "a voice never started is not playing";
}

TEST_F(SdlAudioDeviceTest, ManyVoicesAllPlayAndAStoppedOneStaysStopped) {
  Open();
  const AudioClipPtr loop = Tone("crowd", 0.1);
  std::vector<VoiceId> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(device->Start({loop, "Crowd", true, false, 1.0f}));
  device->SetMasterVolume(0.5f);
  for (const VoiceId voice : voices) EXPECT_TRUE(device->IsPlaying(voice)) << "voice " << voice;
  device->Stop(voices[0]);
  const VoiceId next = device->Start({loop, "Crowd", true, false, 1.0f});
  EXPECT_TRUE(device->IsPlaying(next));
  EXPECT_FALSE(device->IsPlaying(voices[0]));
}

TEST_F(SdlAudioDeviceTest, VoicesStartedBeforeTheDeviceOpensWaitForItAndThenPlayToTheirEnd) {
  const VoiceId click = device->Start({Tone("click", 0.05), "Button", false, true, 1.0f});
  const VoiceId music = device->Start({Tone("music", 0.05), "Music", true, false, 1.0f});
  EXPECT_TRUE(device->DriverName().empty()) << "expected no driver before opening";
  // Twice the click's length, with nothing open to play it.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(device->IsPlaying(click)) << "expected the click waiting for the device, not lost";
  Open();
  EXPECT_TRUE(EndsWithin(*device, click, std::chrono::seconds(10))) << "expected the click played once open";
  EXPECT_TRUE(device->IsPlaying(music)) << "expected the music looping once open";
}

}  // namespace
