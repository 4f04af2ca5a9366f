#include "scenes/RaceSoundClips.h"

#include "platform/audio/Synth.h"
#include "scenes/MadeOnce.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {
// Notes of the tunes, in hertz.
constexpr double C4 = 261.63, E4 = 329.63, G4 = 392.00, C5 = 523.25, E5 = 659.25, G5 = 783.99;
constexpr double A4 = 440.00, Eb5 = 622.25, D5 = 587.33, B4 = 493.88;
// A phone's small speaker plays little below this: every effect keeps most of its sound above it.
constexpr double kSpeakerLow = 300.0;
// Each effect's loudest sample, below full scale so that none clips.
constexpr float kPeak = 0.8f;

// A short plucked note: quick attack, no sustain to speak of.
constexpr Adsr kPluck{0.005, 0.08, 0.3f, 0.05};
constexpr Adsr kHit{0.002, 0.15, 0.2f, 0.2};

// Notes one after another, each `seconds` long, from a table of frequencies.
AudioClip Tune(std::initializer_list<double> frequencies, double seconds, Waveform waveform, float loudness) {
  std::vector<AudioClip> notes;
  for (double frequency : frequencies)
    notes.push_back(Synth::Envelope(Synth::Tone(frequency, seconds, waveform, loudness), kPluck));
  return Synth::Concat(notes);
}

AudioClip MakeButtonClick() {
  return Synth::Envelope(Synth::Chirp(1800.0, 900.0, 0.04, Waveform::Square, 0.35f), {0.001, 0.02, 0.2f, 0.01});
}

AudioClip MakeRotatorWhoosh() {
  // Noise softened into air, rising and falling as it passes.
  const AudioClip air = Synth::LowPass(Synth::Noise(0.45, 0.8f, 7), 1200.0);
  return Synth::Envelope(air, {0.18, 0.1, 0.6f, 0.17});
}

AudioClip MakeCrash() {
  // A smack of noise over a falling "bonk", both kept above the speaker's low end.
  const AudioClip bang =
      Synth::Envelope(Synth::HighPass(Synth::LowPass(Synth::Noise(0.6, 1.0f, 3), 3500.0), 500.0), kHit);
  const AudioClip bonk = Synth::Envelope(Synth::Chirp(620.0, 240.0, 0.45, Waveform::Square, 0.5f), kHit);
  return Synth::Normalize(Synth::HighPass(Synth::Mix(Synth::Gain(bang, 0.6f), Synth::Gain(bonk, 0.4f)), kSpeakerLow),
                          kPeak);
}

AudioClip MakeSecondCrash() {
  // The animal landing: duller and shorter than the hit, a thump in the speaker's low middle.
  const AudioClip thump =
      Synth::Envelope(Synth::HighPass(Synth::LowPass(Synth::Noise(0.4, 1.0f, 5), 1500.0), 350.0), kHit);
  const AudioClip knock = Synth::Envelope(Synth::Chirp(420.0, 300.0, 0.3, Waveform::Triangle, 0.5f), kHit);
  return Synth::Normalize(Synth::HighPass(Synth::Mix(Synth::Gain(thump, 0.6f), Synth::Gain(knock, 0.4f)), kSpeakerLow),
                          kPeak);
}

AudioClip MakeFinishLine() {
  // A referee's whistle: a high trill.
  const AudioClip trill = Synth::Mix(Synth::Tone(2800.0, 0.7, Waveform::Sine, 0.5f),
                                     Synth::Gain(Synth::LowPass(Synth::Noise(0.7, 1.0f, 11), 4000.0), 0.15f));
  return Synth::Envelope(trill, {0.02, 0.05, 0.8f, 0.15});
}

AudioClip MakeWin() {
  AudioClip arpeggio = Tune({C4, E4, G4, C5, E5, G5}, 0.12, Waveform::Square, 0.3f);
  const AudioClip chord = Synth::Mix(Synth::Mix(Synth::Tone(C5, 0.8, Waveform::Triangle, 0.3f),
                                                Synth::Tone(E5, 0.8, Waveform::Triangle, 0.25f)),
                                     Synth::Tone(G5, 0.8, Waveform::Triangle, 0.25f));
  return Synth::Concat({std::move(arpeggio), Synth::Envelope(chord, {0.01, 0.2, 0.6f, 0.4})});
}

AudioClip MakeFail() {
  // A falling minor line, ending on a long sliding note.
  AudioClip line = Tune({G5, Eb5, D5}, 0.22, Waveform::Triangle, 0.45f);
  AudioClip end =
      Synth::Envelope(Synth::Chirp(B4, A4 * 0.9, 0.7, Waveform::Triangle, 0.45f), {0.01, 0.2, 0.6f, 0.4});
  return Synth::Concat({std::move(line), std::move(end)});
}

}  // namespace

AudioClipPtr RaceSoundClips::ButtonClick() { return MadeOnce<&MakeButtonClick>("button_click"); }

AudioClipPtr RaceSoundClips::RotatorWhoosh() { return MadeOnce<&MakeRotatorWhoosh>("rotator_whoosh"); }

AudioClipPtr RaceSoundClips::Crash() { return MadeOnce<&MakeCrash>("crash"); }

AudioClipPtr RaceSoundClips::SecondCrash() { return MadeOnce<&MakeSecondCrash>("crash_2"); }

AudioClipPtr RaceSoundClips::FinishLine() { return MadeOnce<&MakeFinishLine>("finish_line"); }

AudioClipPtr RaceSoundClips::Win() { return MadeOnce<&MakeWin>("win"); }

AudioClipPtr RaceSoundClips::Fail() { return MadeOnce<&MakeFail>("fail"); }
