#include "scenes/sounds/RaceSoundClips.h"

#include "platform/audio/Synth.h"
#include "scenes/sounds/MadeOnce.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {
// Notes of the tunes, in hertz.
constexpr double G5 = 783.99;
constexpr double A4 = 440.00, Eb5 = 622.25, D5 = 587.33, B4 = 493.88;
constexpr double C6 = 1046.50, E6 = 1318.51, G6 = 1567.98, C7 = 2093.00, B6 = 1975.53, E7 = 2637.02;
// A phone's small speaker plays little below this: every effect keeps most of its sound above it.
constexpr double kSpeakerLow = 300.0;
// Each effect's loudest sample, below full scale so that none clips.
constexpr float kPeak = 0.8f;

// A short plucked note: quick attack, no sustain to speak of.
constexpr Adsr kPluck{0.005, 0.08, 0.3f, 0.05};
constexpr Adsr kHit{0.002, 0.15, 0.2f, 0.2};
constexpr Adsr kBell{0.004, 0.09, 0.35f, 0.12};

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

// A note with a ring an octave up: brighter than a plain tone, still soft.
AudioClip Bell(double frequency, double seconds, float loudness) {
  const AudioClip body = Synth::Tone(frequency, seconds, Waveform::Triangle, loudness);
  const AudioClip ring = Synth::Tone(2.0 * frequency, seconds, Waveform::Sine, 0.35f * loudness);
  return Synth::Envelope(Synth::Mix(body, ring), kBell);
}

AudioClip MakeWin() {
  // A short jingle: a quick run up the major chord, then the chord held with a sparkle on top.
  std::vector<AudioClip> run;
  for (const double note : {G5, C6, E6}) run.push_back(Bell(note, 0.1, 0.3f));
  AudioClip chord = Synth::Mix(Synth::Mix(Bell(C6, 0.7, 0.25f), Bell(E6, 0.7, 0.22f)), Bell(G6, 0.7, 0.22f));
  chord = Synth::Mix(chord, Synth::Envelope(Synth::Tone(C7, 0.35, Waveform::Sine, 0.15f), kBell), 0.12);
  run.push_back(Synth::Envelope(chord, {0.005, 0.25, 0.55f, 0.35}));
  return Synth::Normalize(Synth::Concat(run), kPeak);
}

AudioClip MakeCoinTick() {
  // Two high partials, the second a fourth above: a small coin's ping, quieter than the jingle.
  const AudioClip ping =
      Synth::Mix(Synth::Tone(B6, 0.11, Waveform::Sine, 0.4f), Synth::Tone(E7, 0.11, Waveform::Sine, 0.3f), 0.02);
  return Synth::Normalize(Synth::Envelope(ping, {0.001, 0.03, 0.3f, 0.06}), 0.5f * kPeak);
}

AudioClip MakeFail() {
  // A falling minor line, ending on a long sliding note.
  AudioClip line = Tune({G5, Eb5, D5}, 0.22, Waveform::Triangle, 0.45f);
  AudioClip end = Synth::Envelope(Synth::Chirp(B4, A4 * 0.9, 0.7, Waveform::Triangle, 0.45f), {0.01, 0.2, 0.6f, 0.4});
  return Synth::Concat({std::move(line), std::move(end)});
}

}  // namespace

AudioClipPtr RaceSoundClips::ButtonClick() { return MadeOnce<&MakeButtonClick>("button_click"); }

AudioClipPtr RaceSoundClips::RotatorWhoosh() { return MadeOnce<&MakeRotatorWhoosh>("rotator_whoosh"); }

AudioClipPtr RaceSoundClips::Crash() { return MadeOnce<&MakeCrash>("crash"); }

AudioClipPtr RaceSoundClips::SecondCrash() { return MadeOnce<&MakeSecondCrash>("crash_2"); }

AudioClipPtr RaceSoundClips::FinishLine() { return MadeOnce<&MakeFinishLine>("finish_line"); }

AudioClipPtr RaceSoundClips::Win() { return MadeOnce<&MakeWin>("win"); }

AudioClipPtr RaceSoundClips::CoinTick() { return MadeOnce<&MakeCoinTick>("coin_tick"); }

AudioClipPtr RaceSoundClips::Fail() { return MadeOnce<&MakeFail>("fail"); }
