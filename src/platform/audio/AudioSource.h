#pragma once
// A component that plays clips: its own clip (looping or not), and one-shots that overlap freely on
// top of it. Switching the component or its object on starts its clip when `playOnEnable` is set;
// switching it off stops everything it plays.
//
// The settings are read when playing starts. Set them before the object becomes active (build it
// inactive, then activate it), as adding a component to an active object switches it on at once.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/object/Component.h"

#include <vector>

class AudioSystem;

class AudioSource : public Component {
public:
  AudioClipPtr clip;
  bool loop = false;
  float volume = 1.0f;
  bool playOnEnable = true;

  // Starts `clip` from its beginning, cutting off the source's own clip if it is playing (not its
  // one-shots). Without a clip, nothing. On a source that is switched off it is refused and logged.
  void Play();
  // Plays `oneShotClip` once at `volume` x `volumeScale`, leaving whatever plays alone.
  void PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale = 1.0f);
  void Stop();
  // Its own clip or any one-shot still sounding.
  bool IsPlaying() const;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

private:
  AudioSystem& Audio() const;
  bool RefuseWhenOff(const char* what) const;

  // What is sounding. A copy of the component (the settings) plays nothing of the original's.
  struct Voices {
    Voices() = default;
    Voices(const Voices& /*other*/) {}
    Voices& operator=(const Voices&) = delete;

    VoiceId own = 0;
    std::vector<VoiceId> oneShots;
  };

  Voices voices_;
};
