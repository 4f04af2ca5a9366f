/*
 * Passes sounds on to the installed device and clamps volumes to [0, 1] on the way.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/object/Engine.h"

#include <algorithm>

AudioSystem::AudioSystem(Engine& engine) : device_(std::make_unique<NullAudioDevice>(engine.Time())) {}

void AudioSystem::UseDevice(std::unique_ptr<AudioDevice> device) {
  device_ = std::move(device);
  // A device handed over later has not heard the volume set before it, so it is told here.
  device_->SetMasterVolume(masterVolume_);
}

void AudioSystem::SetMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  device_->SetMasterVolume(masterVolume_);
}

VoiceId AudioSystem::Start(const AudioClipPtr& clip, const SceneObject& source, bool loop, bool oneShot, float volume) {
  return device_->Start({clip, source.name, loop, oneShot, std::clamp(volume, 0.0f, 1.0f)});
}
