#include "scenes/sounds/MusicClips.h"

#include "platform/audio/Synth.h"
#include "scenes/sounds/MadeOnce.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kRest = -1;

// A tune of four bars in 4/4: a melody of eighth notes (MIDI note numbers, kRest for none) and one
// chord a bar, stabbed on every beat or held as a pad, over a light kit.
struct Tune {
  double beatsPerMinute;
  std::vector<int> melody;               // eight notes a bar
  std::vector<std::vector<int>> chords;  // one a bar
  Waveform lead;
  bool stabs;  // chords on every beat, or held through the bar
  float leadLevel;
  float chordLevel;
};

double Frequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// Clips laid into one buffer of a fixed length; what would run past the end is cut, so the loop
// comes round to a clean start.
class Arrangement {
public:
  explicit Arrangement(double seconds) : samples_(Synth::FramesFor(seconds), 0.0f) {}

  void Lay(const AudioClip& clip, double atSeconds, float gain) {
    const std::size_t start = Synth::FramesFor(atSeconds);
    for (std::size_t frame = 0; frame < clip.FrameCount() && start + frame < samples_.size(); ++frame)
      samples_[start + frame] += gain * clip.Sample(frame, 0);
  }

  AudioClip Finish(float peak) { return Synth::Normalize(AudioClip("", 1, std::move(samples_)), peak); }

private:
  std::vector<float> samples_;
};

AudioClip Note(int midiNote, double seconds, Waveform waveform, const Adsr& envelope) {
  return Synth::Envelope(Synth::Tone(Frequency(midiNote), seconds, waveform), envelope);
}

// A hiss band-limited between `low` and `high` hertz, shaped as a short hit.
AudioClip Hit(double seconds, double low, double high, std::uint32_t seed) {
  const AudioClip band = Synth::LowPass(Synth::HighPass(Synth::Noise(seconds, 1.0f, seed), low), high);
  return Synth::Envelope(band, {0.001, 0.3 * seconds, 0.2f, 0.5 * seconds});
}

AudioClip Render(const Tune& tune) {
  const double beat = 60.0 / tune.beatsPerMinute;
  const double step = beat / 2.0;
  const auto bars = tune.chords.size();
  Arrangement music(static_cast<double>(bars) * 4.0 * beat);

  for (std::size_t i = 0; i < tune.melody.size(); ++i) {
    if (tune.melody[i] == kRest) continue;
    // A note rings on through the rests after it, up to the next note.
    std::size_t length = 1;
    while (i + length < tune.melody.size() && tune.melody[i + length] == kRest && length < 4) ++length;
    const double seconds = step * static_cast<double>(length) * 0.95;
    music.Lay(Note(tune.melody[i], seconds, tune.lead, {0.005, 0.08, 0.55f, 0.05}), step * static_cast<double>(i),
              tune.leadLevel);
  }
  for (std::size_t bar = 0; bar < bars; ++bar) {
    const double barStart = static_cast<double>(bar) * 4.0 * beat;
    for (const int chordNote : tune.chords[bar]) {
      if (tune.stabs) {
        for (int b = 0; b < 4; ++b)
          music.Lay(Note(chordNote, beat * 0.6, Waveform::Triangle, {0.005, 0.1, 0.4f, 0.08}), barStart + b * beat,
                    tune.chordLevel);
      } else {
        music.Lay(Note(chordNote, 4.0 * beat * 0.97, Waveform::Triangle, {0.15, 0.3, 0.7f, 0.4}), barStart,
                  tune.chordLevel);
      }
    }
  }
  // The kit: a tick on beats one and three, a snare on two and four, a hat on every off-beat.
  const AudioClip tick = Hit(0.05, 1200.0, 5000.0, 21);
  const AudioClip snare = Hit(0.14, 700.0, 6000.0, 22);
  const AudioClip hat = Hit(0.04, 6000.0, 16000.0, 23);
  const int beats = static_cast<int>(bars) * 4;
  for (int b = 0; b < beats; ++b) {
    music.Lay(b % 2 == 0 ? tick : snare, b * beat, b % 2 == 0 ? 0.35f : 0.3f);
    music.Lay(hat, b * beat + step, 0.2f);
  }
  return music.Finish(0.7f);
}

AudioClip MakeMenuLoop() {
  // G, E minor, C, D at an easy walk.
  return Render({112.0,
                 {74, kRest, 79, kRest, 83, 81,    79, kRest, 76, kRest, 83, kRest, 79, 81,    83,    kRest,
                  84, kRest, 83, kRest, 81, kRest, 79, 76,    78, kRest, 81, kRest, 86, kRest, kRest, kRest},
                 {{67, 71, 74}, {64, 67, 71}, {72, 76, 79}, {66, 69, 74}},
                 Waveform::Triangle,
                 false,
                 0.5f,
                 0.18f});
}

AudioClip MakeRaceLoop() {
  // C, A minor, F, G, quick and bouncy.
  return Render({140.0,
                 {76, 79, 84, 79, 76, 79, 84, kRest, 81, 84, 88, 84, 81, 84, 88, kRest,
                  77, 81, 84, 81, 77, 81, 84, 86,    83, 86, 79, 83, 86, 83, 79, kRest},
                 {{72, 76, 79}, {69, 72, 76}, {65, 69, 72}, {67, 71, 74}},
                 Waveform::Square,
                 true,
                 0.22f,
                 0.2f});
}

}  // namespace

AudioClipPtr MusicClips::MenuLoop() { return MadeOnce<&MakeMenuLoop>("menu_music"); }

AudioClipPtr MusicClips::RaceLoop() { return MadeOnce<&MakeRaceLoop>("race_music"); }
