/*
 * Makes and reworks sound clips sample by sample. Generators such as `Chirp` and `Noise` compute
 * mono samples from numbers; the filters, gains and joins read existing clips and return a new
 * one. Samples go through `Build`, which asks a lambda for each one in frame order and clips it to
 * [-1, 1], while `Silence` and `Concat` fill lists of their own. Some lambdas carry state from
 * call to call (phase, random generator, filter memory), so `Build` must ask for each sample
 * exactly once and in order.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

namespace {

constexpr double kRate = AudioClip::kSampleRate;

float Clip(float sample) { return std::clamp(sample, -1.0f, 1.0f); }

// The waveform at `phase` turns of its cycle, in [-1, 1].
float Wave(Waveform waveform, double phase) {
  // Floor rather than truncation keeps a negative phase in range: -0.25 becomes 0.75 of a turn.
  const double turn = phase - std::floor(phase);
  switch (waveform) {
    case Waveform::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * turn));
    case Waveform::Square: return turn < 0.5 ? 1.0f : -1.0f;
    // Starts at its peak, unlike the sine: 1 at turn 0, 0 at 0.25, -1 at 0.5.
    case Waveform::Triangle: return static_cast<float>(4.0 * std::abs(turn - 0.5) - 1.0);
    case Waveform::Sawtooth: return static_cast<float>(2.0 * turn - 1.0);
  }
  return 0.0f;
}

// Reads a clip's samples as `AudioClip::Sample` does, with the format and the length looked up once
// instead of at every sample.
class Reader {
public:
  // Holds a reference and a span into the clip, so the clip must outlive the reader.
  explicit Reader(const AudioClip& clip)
      : clip_(clip), floats_(clip.FloatSamples()), frames_(clip.FrameCount()), stereo_(clip.Channels() == 2) {}

  float operator()(std::size_t frame, int channel) const {
    if (floats_.empty()) return clip_.Sample(frame, channel);
    if (frame >= frames_) return 0.0f;
    // Stereo samples are interleaved: frame 3 of channel 1 is at index 7. A mono clip ignores the
    // channel, which lets `Mix` and `Concat` put it on both sides of a stereo result.
    return floats_[stereo_ ? 2 * frame + (channel != 0) : frame];
  }

private:
  const AudioClip& clip_;
  std::span<const float> floats_;
  std::size_t frames_;
  bool stereo_;
};

// A clip of `frames` frames and `channels` channels whose every sample is `sample(frame, channel)`.
template <class SampleAt>
AudioClip Build(std::size_t frames, int channels, SampleAt sample) {
  std::vector<float> samples(frames * static_cast<std::size_t>(channels));
  for (std::size_t frame = 0; frame < frames; ++frame)
    for (int channel = 0; channel < channels; ++channel)
      samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)] =
          Clip(sample(frame, channel));
  return AudioClip("", channels, std::move(samples));
}

}  // namespace

namespace Synth {

// Half a second gives 22050 frames. Zero, negative and NaN lengths fail the comparison and give
// none, so no negative count is cast to an unsigned one.
std::size_t FramesFor(double seconds) {
  return seconds > 0.0 ? static_cast<std::size_t>(std::llround(seconds * kRate)) : 0;
}

AudioClip Silence(double seconds) { return AudioClip("", 1, std::vector<float>(FramesFor(seconds), 0.0f)); }

AudioClip Tone(double frequency, double seconds, Waveform waveform, float amplitude) {
  return Chirp(frequency, frequency, seconds, waveform, amplitude);
}

AudioClip Chirp(double startFrequency, double endFrequency, double seconds, Waveform waveform, float amplitude) {
  const std::size_t frames = FramesFor(seconds);
  // Dividing by the last frame's index makes the slide reach `endFrequency` exactly there; the 1
  // avoids dividing by zero for a single frame.
  const double last = frames > 1 ? static_cast<double>(frames - 1) : 1.0;
  // The phase is summed frame by frame, so the sweep has no jumps where the frequency changes.
  double phase = 0.0;
  return Build(frames, 1, [&](std::size_t frame, int) {
    const float sample = amplitude * Wave(waveform, phase);
    // Advanced after sampling, so the first sample is at phase 0. At 441 Hz each step is 0.01 of a
    // turn, a cycle of 100 frames.
    phase += (startFrequency + (endFrequency - startFrequency) * static_cast<double>(frame) / last) / kRate;
    return sample;
  });
}

// Seeds 0 and 1 give the same noise, as 0 is replaced by 1.
AudioClip Noise(double seconds, float amplitude, std::uint32_t seed) {
  // minstd_rand's sequence is fixed by the standard, so the noise is the same on every platform.
  std::minstd_rand generator(seed == 0 ? 1 : seed);
  const double span = static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
  return Build(FramesFor(seconds), 1, [&](std::size_t, int) {
    // Scaled by hand because the standard's distributions may give different numbers from one
    // library to another. The lowest draw maps to -1 and the highest to 1.
    const double unit = static_cast<double>(generator() - std::minstd_rand::min()) / span;
    return amplitude * static_cast<float>(2.0 * unit - 1.0);
  });
}

AudioClip Envelope(const AudioClip& clip, const Adsr& envelope) {
  const double length = clip.Length();
  const Reader sample(clip);
  return Build(clip.FrameCount(), clip.Channels(), [&](std::size_t frame, int channel) {
    return sample(frame, channel) * envelope.Level(static_cast<double>(frame) / kRate, length);
  });
}

AudioClip LowPass(const AudioClip& clip, double cutoffFrequency) {
  // The share of the gap to the input closed at each frame: about 0.13 at 1000 Hz. A cutoff of
  // zero or less gives 0, so the output stays silent.
  const float smoothing =
      static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * std::max(0.0, cutoffFrequency) / kRate));
  // One memory per channel keeps the sides of a stereo clip apart.
  std::vector<float> state(static_cast<std::size_t>(clip.Channels()), 0.0f);
  const Reader sample(clip);
  return Build(clip.FrameCount(), clip.Channels(), [&](std::size_t frame, int channel) {
    float& held = state[static_cast<std::size_t>(channel)];
    held += smoothing * (sample(frame, channel) - held);
    return held;
  });
}

AudioClip HighPass(const AudioClip& clip, double cutoffFrequency) {
  // The floor of 1 Hz keeps the division away from zero.
  const double rc = 1.0 / (2.0 * std::numbers::pi * std::max(1.0, cutoffFrequency));
  const auto keep = static_cast<float>(rc / (rc + 1.0 / kRate));
  std::vector<float> output(static_cast<std::size_t>(clip.Channels()), 0.0f);
  std::vector<float> input(static_cast<std::size_t>(clip.Channels()), 0.0f);
  const Reader sample(clip);
  return Build(clip.FrameCount(), clip.Channels(), [&](std::size_t frame, int channel) {
    const auto c = static_cast<std::size_t>(channel);
    const float in = sample(frame, channel);
    // Only changes in the input get through: while it holds steady, the output shrinks by `keep`
    // each frame (about 0.986 at 100 Hz). The previous input must be replaced after this line, not
    // before.
    output[c] = keep * (output[c] + in - input[c]);
    input[c] = in;
    return output[c];
  });
}

AudioClip Normalize(const AudioClip& clip, float peak) {
  float loudest = 0.0f;
  for (std::size_t frame = 0; frame < clip.FrameCount(); ++frame)
    for (int channel = 0; channel < clip.Channels(); ++channel)
      loudest = std::max(loudest, std::abs(clip.Sample(frame, channel)));
  // A loudest sample of 0.25 and a peak of 0.5 give a gain of 2. The test also avoids dividing by
  // zero.
  return loudest > 0.0f ? Gain(clip, peak / loudest) : clip;
}

AudioClip Gain(const AudioClip& clip, float gain) {
  const Reader sample(clip);
  return Build(clip.FrameCount(), clip.Channels(),
               [&](std::size_t frame, int channel) { return gain * sample(frame, channel); });
}

AudioClip Mix(const AudioClip& under, const AudioClip& over, double offsetSeconds) {
  const std::size_t offset = FramesFor(offsetSeconds);
  // A one-second `under` with a half-second `over` at 0.75 s gives 33075 + 22050 = 55125 frames. A
  // negative offset counts as 0.
  const std::size_t frames = std::max(under.FrameCount(), offset + over.FrameCount());
  const Reader bottomSample(under), topSample(over);
  return Build(frames, std::max(under.Channels(), over.Channels()), [&](std::size_t frame, int channel) {
    // The test comes before the subtraction, which would wrap round to a huge frame number ahead
    // of the offset.
    const float top = frame >= offset ? topSample(frame - offset, channel) : 0.0f;
    return bottomSample(frame, channel) + top;
  });
}

AudioClip Concat(std::span<const AudioClip> parts) {
  std::size_t frames = 0;
  int channels = 1;
  for (const AudioClip& part : parts) {
    frames += part.FrameCount();
    // One stereo part makes the whole result stereo; with no parts it is an empty mono clip.
    channels = std::max(channels, part.Channels());
  }
  std::vector<float> samples;
  samples.reserve(frames * static_cast<std::size_t>(channels));
  for (const AudioClip& part : parts) {
    const Reader sample(part);
    for (std::size_t frame = 0; frame < part.FrameCount(); ++frame)
      for (int channel = 0; channel < channels; ++channel) samples.push_back(Clip(sample(frame, channel)));
  }
  return AudioClip("", channels, std::move(samples));
}

AudioClip Concat(std::initializer_list<AudioClip> parts) { return Concat(std::span(parts.begin(), parts.size())); }

}  // namespace Synth
