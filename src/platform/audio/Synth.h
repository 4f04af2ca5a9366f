#pragma once
// Sound made in code: the game builds its clicks, whoosh, crash, fanfare, animal calls and background
// loop from these at start-up. Every function is pure and returns a new unnamed 44100 Hz float clip
// whose samples stay within [-1, 1]; name it before sharing it. Lengths round to the nearest frame.
#include "platform/audio/Adsr.h"
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

enum class Waveform { Sine, Square, Triangle, Sawtooth };

namespace Synth {

std::size_t FramesFor(double seconds);

AudioClip Silence(double seconds);
// A steady mono tone.
AudioClip Tone(double frequency, double seconds, Waveform waveform = Waveform::Sine, float amplitude = 1.0f);
// A mono tone whose frequency slides linearly from `startFrequency` to `endFrequency`.
AudioClip Chirp(double startFrequency, double endFrequency, double seconds, Waveform waveform = Waveform::Sine,
                float amplitude = 1.0f);
// Mono white noise; the same seed gives the same noise.
AudioClip Noise(double seconds, float amplitude = 1.0f, std::uint32_t seed = 1);

// The clip shaped by the envelope over its whole length.
AudioClip Envelope(const AudioClip& clip, const Adsr& envelope);
// A one-pole low-pass filter: softens noise into a whoosh or a rumble.
AudioClip LowPass(const AudioClip& clip, double cutoffFrequency);
// A one-pole high-pass filter: takes away the rumble a phone's small speaker cannot play anyway.
AudioClip HighPass(const AudioClip& clip, double cutoffFrequency);
AudioClip Gain(const AudioClip& clip, float gain);
// Scaled so that its loudest sample reaches `peak` (a silent clip stays silent).
AudioClip Normalize(const AudioClip& clip, float peak);
// `over` laid on `under` starting `offsetSeconds` in; as long as the longer reach of the two. A mono
// clip mixed with a stereo one sounds on both channels. Sums beyond [-1, 1] are clipped.
AudioClip Mix(const AudioClip& under, const AudioClip& over, double offsetSeconds = 0.0);
// The clips one after another. Parts given in braces are best moved in: a clip is copied into the
// braces otherwise.
AudioClip Concat(std::span<const AudioClip> parts);
AudioClip Concat(std::initializer_list<AudioClip> parts);

}  // namespace Synth
