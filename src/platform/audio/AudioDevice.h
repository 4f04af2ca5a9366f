#pragma once
// Where sound goes: the sound card through SDL2's audio device, or the recording null device of
// headless runs.
// The audio facility is the only caller; game code talks to `AudioSource` components.
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <string>

// Names one playing clip on a device; 0 is never a voice.
using VoiceId = std::uint64_t;

struct PlayRequest {
  AudioClipPtr clip;  // never null; the device keeps it alive while it plays
  std::string sourceName;
  bool loop = false;
  bool oneShot = false;
  // The source's volume in [0, 1], before the master volume.
  float volume = 1.0f;
};

class AudioDevice {
public:
  virtual ~AudioDevice() = default;
  virtual VoiceId Start(const PlayRequest& request) = 0;
  // Stopping a voice that has ended (or never was) does nothing.
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Scales every voice, those playing now included; in [0, 1].
  virtual void SetMasterVolume(float volume) = 0;
};
