#pragma once
// The scene's one-shot sounds (clicks, showroom turns, crash, finish line, win, fail, coins) and the switch
// of the race's background sound.
#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class AudioSource;

class SoundManager : public Component {
public:
  static inline Ref<SoundManager> instance;

  Ref<AudioSource> audioSrc;
  // The background sound of the play area; it starts whenever the source is switched on.
  Ref<AudioSource> playAreaScr;
  // `menuClip` and `playAreaClip` are scene settings only: the sources carry their own background clips.
  AudioClipPtr menuClip;
  AudioClipPtr buttonClip;
  AudioClipPtr playAreaClip;
  AudioClipPtr winClip;
  AudioClipPtr failClip;
  AudioClipPtr rotatorClip;
  AudioClipPtr finishlineClip;
  AudioClipPtr crashClip;
  AudioClipPtr crashClip2;
  // The tick of a coin counted into the total after a win.
  AudioClipPtr coinClip;

  void PlayButtonClickSound();
  void PlayRotateSound();
  void PlayLevelFailSound();
  void PlayLevelCompleteSound();
  void PlayFinishLineClip();
  void PlayPlayAreaSound();
  void PlayCrashSound();
  void PlayCrashSound2();
  void PlayCoinSound();

  void OnCreate() override;

private:
  void PlayOneShot(const AudioClipPtr& clip, const char* what);
  void SwitchPlayArea(bool on);
};
