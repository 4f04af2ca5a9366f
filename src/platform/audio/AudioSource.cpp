#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/object/Engine.h"

#include <spdlog/spdlog.h>

#include <algorithm>

AudioSystem& AudioSource::Audio() const { return GetEngine().Facility<AudioSystem>(); }

bool AudioSource::RefuseWhenOff(const char* what) const {
  if (IsActiveAndEnabled()) return false;
  spdlog::warn("The audio source of '{}' is switched off: {} refused", Object().name, what);
  return true;
}

void AudioSource::Play() {
  if (RefuseWhenOff("play") || !clip) return;
  AudioSystem& audio = Audio();
  audio.Stop(voices_.own);
  voices_.own = audio.Start(clip, Object(), loop, false, volume);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
  if (RefuseWhenOff("one-shot") || !oneShotClip) return;
  AudioSystem& audio = Audio();
  // Forget the ones that have ended, so a source that clicks all run keeps a short list.
  std::erase_if(voices_.oneShots, [&audio](VoiceId voice) { return !audio.IsPlaying(voice); });
  voices_.oneShots.push_back(audio.Start(oneShotClip, Object(), false, true, volume * volumeScale));
}

void AudioSource::Stop() {
  if (voices_.own == 0 && voices_.oneShots.empty()) return;
  AudioSystem& audio = Audio();
  audio.Stop(std::exchange(voices_.own, 0));
  for (VoiceId voice : voices_.oneShots) audio.Stop(voice);
  voices_.oneShots.clear();
}

bool AudioSource::IsPlaying() const {
  if (voices_.own == 0 && voices_.oneShots.empty()) return false;
  const AudioSystem& audio = Audio();
  return audio.IsPlaying(voices_.own) || std::any_of(voices_.oneShots.begin(), voices_.oneShots.end(),
                                                     [&audio](VoiceId voice) { return audio.IsPlaying(voice); });
}

// The facility is made with the first source, while the scene is built, rather than at the first sound,
// which may come from inside a frame step that walks the engine's list of facilities.
void AudioSource::OnCreate() { Audio(); }

void AudioSource::OnActivate() {
  if (playOnEnable) Play();
}

void AudioSource::OnDeactivate() { Stop(); }
