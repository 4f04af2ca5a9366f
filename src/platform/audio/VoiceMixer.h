#pragma once
// Mixes the playing voices into mono 16-bit samples: each voice reads on from where it is in its
// samples, scaled by its own volume and the master volume, and a limiter on the sum keeps it under
// full scale: it turns the mix down at once where the voices together would pass its ceiling, and
// back up over a fraction of a second, so loud moments duck instead of clipping. A voice
// that reaches the end of its samples ends, unless it loops. Knows no threads: the sound device holds
// its lock around every call.
#include "platform/audio/AudioDevice.h"

#include <cstdint>
#include <span>
#include <vector>

class VoiceMixer {
public:
  // The samples must stay alive until the voice ends or is removed. A voice with no samples ends at
  // once, looping or not. Volume in [0, 1].
  void Add(VoiceId voice, std::span<const std::int16_t> samples, bool loop, float volume);
  // Removing a voice that has ended (or never was) does nothing.
  void Remove(VoiceId voice);
  bool IsPlaying(VoiceId voice) const;
  // Scales every voice, those playing now included; in [0, 1].
  void SetMasterVolume(float volume);
  float MasterVolume() const { return master_; }
  // The loudest sample the limiter lets through, in 16-bit units (about -1 dB of full scale).
  static constexpr float kCeiling = 29000.0f;

  // Fills `out` with the next samples of the mix (silence when nothing plays); ended voices are dropped.
  void Mix(std::span<std::int16_t> out);

private:
  struct Voice {
    VoiceId id = 0;
    std::span<const std::int16_t> samples;
    std::size_t position = 0;
    bool loop = false;
    float volume = 1.0f;
  };

  // Adds the voice's next samples onto `sums`; false once it has ended.
  static bool MixInto(Voice& voice, std::span<float> sums, float gain);
  // The limiter: the block brought under the ceiling, as 16-bit samples.
  void Limit(std::span<const float> sums, std::span<std::int16_t> out);

  std::vector<Voice> voices_;
  float master_ = 1.0f;
  // The limiter's follower of the mix's loudness, in 16-bit units.
  float envelope_ = 0.0f;
};
