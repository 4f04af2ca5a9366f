#include "scenes/RaceSoundClips.h"

#include "platform/audio/Synth.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {
// Notes of the tunes, in hertz.
constexpr double C4 = 261.63, E4 = 329.63, G4 = 392.00, C5 = 523.25, E5 = 659.25, G5 = 783.99;
constexpr double A3 = 220.00, Eb4 = 311.13, D4 = 293.66, B3 = 246.94;
constexpr double C2 = 65.41, G2 = 98.00, A2 = 110.00, F2 = 87.31;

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
  const AudioClip bang = Synth::Envelope(Synth::LowPass(Synth::Noise(0.6, 1.0f, 3), 2500.0), kHit);
  const AudioClip thud = Synth::Envelope(Synth::Chirp(140.0, 40.0, 0.5, Waveform::Sine, 0.9f), kHit);
  return Synth::Gain(Synth::Mix(bang, thud), 0.8f);
}

AudioClip MakeSecondCrash() {
  // The animal landing: duller and lower than the hit.
  const AudioClip thump = Synth::Envelope(Synth::LowPass(Synth::Noise(0.4, 1.0f, 5), 600.0), kHit);
  return Synth::Mix(thump, Synth::Envelope(Synth::Chirp(90.0, 35.0, 0.4, Waveform::Sine, 0.8f), kHit));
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
  // A falling minor line, ending low and long.
  AudioClip line = Tune({G4, Eb4, D4}, 0.22, Waveform::Triangle, 0.45f);
  AudioClip end =
      Synth::Envelope(Synth::Chirp(B3, A3 * 0.9, 0.7, Waveform::Triangle, 0.45f), {0.01, 0.2, 0.6f, 0.4});
  return Synth::Concat({std::move(line), std::move(end)});
}

AudioClip MakePlayAreaLoop() {
  // Two bars of four beats at 120 beats a minute; each beat a bass note and a kick, with a hi-hat
  // between beats. Every part ends before its beat does, so the loop joins without a click.
  constexpr double kBeat = 0.5;
  const AudioClip kick = Synth::Envelope(Synth::Chirp(110.0, 45.0, 0.18, Waveform::Sine, 0.6f), kHit);
  const AudioClip hat = Synth::Envelope(Synth::Gain(Synth::Noise(0.05, 1.0f, 13), 0.12f), {0.001, 0.02, 0.1f, 0.02});
  std::vector<AudioClip> beats;
  for (double root : {C2, C2, G2, G2, A2, A2, F2, G2}) {
    AudioClip beat = Synth::Envelope(Synth::Tone(root, kBeat * 0.9, Waveform::Triangle, 0.35f), kPluck);
    beat = Synth::Mix(beat, kick);
    beat = Synth::Mix(beat, hat, kBeat / 2.0);
    AudioClip rest = Synth::Silence(kBeat - beat.Length());
    beats.push_back(Synth::Concat({std::move(beat), std::move(rest)}));
  }
  return Synth::Concat(beats);
}

// One clip a process, shared by every build of a scene: the recipes never change. Its samples are
// made when it first plays (a race that is won never plays the crash or the fail tune), and kept as
// 16-bit samples: the clips live as long as the game, and half their memory is enough.
template <AudioClip (*Make)()>
AudioClipPtr Once(const char* name) {
  static const AudioClipPtr clip = std::make_shared<const AudioClip>(name, [] { return Make().ToInt16(); });
  return clip;
}

}  // namespace

AudioClipPtr RaceSoundClips::ButtonClick() { return Once<&MakeButtonClick>("button_click"); }

AudioClipPtr RaceSoundClips::RotatorWhoosh() { return Once<&MakeRotatorWhoosh>("rotator_whoosh"); }

AudioClipPtr RaceSoundClips::Crash() { return Once<&MakeCrash>("crash"); }

AudioClipPtr RaceSoundClips::SecondCrash() { return Once<&MakeSecondCrash>("crash_2"); }

AudioClipPtr RaceSoundClips::FinishLine() { return Once<&MakeFinishLine>("finish_line"); }

AudioClipPtr RaceSoundClips::Win() { return Once<&MakeWin>("win"); }

AudioClipPtr RaceSoundClips::Fail() { return Once<&MakeFail>("fail"); }

AudioClipPtr RaceSoundClips::PlayAreaLoop() { return Once<&MakePlayAreaLoop>("play_area_loop"); }
