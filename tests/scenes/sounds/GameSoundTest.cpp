// The game's sound for a phone's small speaker: every effect, call and music loop keeps most of its
// energy above 300 Hz and stays under full scale, and the music plays under the settings' sound switch.
#include "scenes/InGameSceneFixture.h"
#include "support/ClipPeak.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "scenes/builders/MenuScene.h"
#include "scenes/sounds/AnimalCallSynth.h"
#include "scenes/sounds/MusicClips.h"
#include "scenes/sounds/RaceSoundClips.h"

#include "menu/MenuAutomation.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kSpeakerLow = 300.0;
constexpr std::size_t kWindow = 2048;

// An in-place radix-2 FFT of a power-of-two length.
void Fft(std::vector<std::complex<double>>& values) {
  const std::size_t n = values.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  for (std::size_t length = 2; length <= n; length <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
    for (std::size_t start = 0; start < n; start += length) {
      std::complex<double> turn = 1.0;
      for (std::size_t k = 0; k < length / 2; ++k, turn *= step) {
        const std::complex<double> even = values[start + k], odd = turn * values[start + k + length / 2];
        values[start + k] = even + odd;
        values[start + k + length / 2] = even - odd;
      }
    }
  }
}

// The share of the clip's energy above `hertz`: Hann-windowed spectra of consecutive windows, summed.
double ShareAbove(const AudioClip& clip, double hertz) {
  double above = 0.0, total = 0.0;
  const auto lowestBin = static_cast<std::size_t>(std::ceil(hertz * kWindow / AudioClip::kSampleRate));
  for (std::size_t start = 0; start < clip.FrameCount(); start += kWindow) {
    std::vector<std::complex<double>> window(kWindow);
    for (std::size_t i = 0; i < kWindow; ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kWindow);
      window[i] = hann * clip.Sample(start + i, 0);
    }
    Fft(window);
    for (std::size_t bin = 0; bin <= kWindow / 2; ++bin) {
      const double energy = std::norm(window[bin]);
      total += energy;
      if (bin >= lowestBin) above += energy;
    }
  }
  return total > 0.0 ? above / total : 0.0;
}

class GameSoundTest : public InGameSceneFixture {
protected:
  // Every sound the game makes: the effects, every shipped animal's call and the two music loops.
  std::vector<AudioClipPtr> EverySound() const {
    std::vector<AudioClipPtr> clips{RaceSoundClips::ButtonClick(), RaceSoundClips::RotatorWhoosh(),
                                    RaceSoundClips::Crash(),       RaceSoundClips::SecondCrash(),
                                    RaceSoundClips::FinishLine(),  RaceSoundClips::Win(),
                                    RaceSoundClips::CoinTick(),    RaceSoundClips::Fail(),
                                    MusicClips::MenuLoop(),        MusicClips::RaceLoop()};
    for (const AnimalType family : {AnimalType::forestAnimals, AnimalType::africanAnimals, AnimalType::farmingAnimals})
      for (const AnimalEntry& animal : Content()->Animals().Of(family).animals)
        clips.push_back(AnimalCallSynth::Make(animal));
    return clips;
  }

  // The volume `clip` is heard at now, or -1 when it does not sound.
  float Heard(const std::string& clip) {
    for (const PlayedSound& sound : dynamic_cast<NullAudioDevice&>(engine.Facility<AudioSystem>().Device()).Playing())
      if (sound.clip == clip) return sound.volume;
    return -1.0f;
  }
};

TEST_F(GameSoundTest, EverySoundIsMostlyAboveAPhoneSpeakersLowEndAndNeverReachesFullScale) {
  for (const AudioClipPtr& clip : EverySound()) {
    EXPECT_GT(ShareAbove(*clip, kSpeakerLow), 0.6) << "expected most of '" << clip->Name() << "' above 300 Hz";
    EXPECT_LT(Peak(*clip), 0.95f) << "expected '" << clip->Name() << "' under full scale";
  }
}

TEST_F(GameSoundTest, TheMenusPlayTheirMusicUnderTheSoundSwitch) {
  AddMenuAutomation(automation, engine);
  engine.LoadScene(MenuScene::kBuildIndex);
  RunFrames(2);
  EXPECT_GT(Heard("menu_music"), 0.0f) << "expected the menu music from the menu's start";
  ASSERT_EQ(Run("click SettingsButton\nwait 0.5\nclick SoundButton\nframes 1\n"), 0) << failure;
  EXPECT_EQ(Heard("menu_music"), 0.0f) << "expected the music silent with the sound switched off";
  ASSERT_EQ(Run("wait 20\nclick SoundButton\nframes 1\n"), 0) << failure;
  EXPECT_GT(Heard("menu_music"), 0.0f) << "expected the music looping on, heard again with the sound back on";
}

TEST_F(GameSoundTest, TheRaceHasItsOwnMusicUnderTheSoundSwitch) {
  OpenRace(AnimalType::forestAnimals, 1, 1);
  RunFrames(2);
  EXPECT_GT(Heard("race_music"), 0.0f) << "expected the race's music from the race's start";
  engine.Facility<AudioSystem>().SetMasterVolume(0.0f);  // as the settings' switch leaves it
  EXPECT_EQ(Heard("race_music"), 0.0f) << "expected the race's music silent with the sound off";
}

}  // namespace
