#pragma once
// The engine's sound facility: the device every `AudioSource` plays through, and the master volume of
// the whole application (it holds across scene loads, as the engine does). Headless runs and tests
// keep the recording null device it starts with; the program may hand it the sound-card device before
// anything plays.
#include "platform/audio/AudioDevice.h"
#include "platform/object/FrameSystem.h"

#include <memory>

class Engine;
class SceneObject;

class AudioSystem : public FrameSystem {
public:
  FramePlace Place() const override { return FramePlace::service; }
  explicit AudioSystem(Engine& engine);

  void UseDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& Device() const { return *device_; }

  float MasterVolume() const { return masterVolume_; }
  // Clamped to [0, 1]; applies to the clips playing now as well.
  void SetMasterVolume(float volume);

  VoiceId Start(const AudioClipPtr& clip, const SceneObject& source, bool loop, bool oneShot, float volume);
  void Stop(VoiceId voice) { device_->Stop(voice); }
  bool IsPlaying(VoiceId voice) const { return device_->IsPlaying(voice); }

private:
  std::unique_ptr<AudioDevice> device_;
  float masterVolume_ = 1.0f;
};
