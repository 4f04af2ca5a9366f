#include "scenes/sounds/AnimalCallSynth.h"

#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace {
// A pause between syllables lasts this share of a syllable.
constexpr double kPauseShare = 0.25;
// The loudest the voice and the breath together reach: under full scale.
constexpr float kLoudness = 0.8f;
// The lowest pitch a phone's speaker plays well, and how many harmonics from there voice a call.
constexpr double kSpeakerLow = 300.0;
constexpr int kOvertones = 3;
}  // namespace

AudioClipPtr AnimalCallSynth::Make(const AnimalEntry& animal) {
  using Key = std::tuple<std::string, float, float, float, float, int, Waveform>;
  static std::mutex guard;
  static std::map<Key, AudioClipPtr> made;
  const AnimalEntry::Call& call = animal.call;
  const Key key{animal.name, call.pitch, call.sweep, call.noise, call.length, call.repeats, call.wave};
  const std::lock_guard lock(guard);
  AudioClipPtr& clip = made[key];
  // Every animal of every family stands ready in a race, but only two of them call: the samples are
  // made when a call first plays.
  if (!clip) clip = std::make_shared<const AudioClip>(animal.name + "_call", [call] { return Synthesise(call); });
  return clip;
}

AudioClip AnimalCallSynth::Synthesise(const AnimalEntry::Call& call) {
  const int repeats = std::max(1, call.repeats);
  const double syllable = call.length / (repeats + (repeats - 1) * kPauseShare);
  std::vector<AudioClip> parts;
  for (int i = 0; i < repeats; ++i) {
    if (i > 0) parts.push_back(Synth::Silence(syllable * kPauseShare));
    parts.push_back(Syllable(call, syllable, static_cast<std::uint32_t>(i + 1)));
  }
  // Kept as 16-bit samples, as long as the game: half the memory of the synthesiser's floats.
  return Synth::Concat(parts).ToInt16();
}

AudioClip AnimalCallSynth::Syllable(const AnimalEntry::Call& call, double seconds, std::uint32_t seed) {
  const double from = call.pitch, to = call.pitch + call.sweep;
  // A phone's small speaker plays little below kSpeakerLow: a call pitched lower is voiced through
  // its overtones from there up, which the ear still hears at the call's own pitch.
  const double lowest = std::max(1.0, std::min(from, to));
  const int first = std::max(1, static_cast<int>(std::ceil(kSpeakerLow / lowest)));
  AudioClip voice = Synth::Silence(seconds);
  for (int harmonic = first; harmonic < first + kOvertones; ++harmonic) {
    const float level = 1.0f / static_cast<float>(harmonic - first + 1);
    const Waveform wave = harmonic == 1 ? call.wave : Waveform::Sine;
    voice = Synth::Mix(voice, Synth::Chirp(harmonic * from, harmonic * to, seconds, wave, 0.3f * level));
  }
  voice = Synth::Normalize(Synth::HighPass(voice, kSpeakerLow), kLoudness * (1.0f - call.noise));
  // Breath sits around the voice: a hiss reaching a few times above the pitch.
  const AudioClip breath =
      Synth::HighPass(Synth::LowPass(Synth::Noise(seconds, 1.0f, seed), std::max(1200.0, 3.0 * from)), kSpeakerLow);
  voice = Synth::Mix(voice, Synth::Normalize(breath, kLoudness * call.noise));
  const Adsr envelope{std::min(0.04, 0.2 * seconds), 0.2 * seconds, 0.7f, 0.3 * seconds};
  return Synth::Envelope(voice, envelope);
}
