#include "race/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/object/SceneObject.h"

#include <spdlog/spdlog.h>

#include <initializer_list>

namespace {
constexpr double kSecondCrashAfterSeconds = 1.5;
}  // namespace

void SoundManager::OnCreate() {
  instance = this;
  // Made while the scene loads, in the order they first play: a clip made in the frame that plays it
  // would hold that frame up.
  for (const AudioClipPtr* clip :
       {&buttonClip, &rotatorClip, &crashClip, &crashClip2, &finishlineClip, &winClip, &coinClip, &failClip})
    if (*clip) (*clip)->MakeAhead();
}

void SoundManager::PlayOneShot(const AudioClipPtr& clip, const char* what) {
  if (!audioSrc) {
    spdlog::warn("SoundManager: no one-shot source for the {} sound", what);
    return;
  }
  if (!clip) {
    spdlog::debug("SoundManager: no {} clip", what);
    return;
  }
  audioSrc->PlayOneShot(clip);
}

void SoundManager::SwitchPlayArea(bool on) {
  if (playAreaScr)
    playAreaScr->SetEnabled(on);
  else
    spdlog::warn("SoundManager: no play-area source to switch {}", on ? "on" : "off");
}

void SoundManager::PlayButtonClickSound() { PlayOneShot(buttonClip, "button"); }

void SoundManager::PlayRotateSound() { PlayOneShot(rotatorClip, "rotate"); }

void SoundManager::PlayLevelFailSound() {
  PlayOneShot(failClip, "level fail");
  SwitchPlayArea(false);
}

void SoundManager::PlayLevelCompleteSound() {
  PlayOneShot(winClip, "level complete");
  SwitchPlayArea(false);
}

void SoundManager::PlayFinishLineClip() {
  PlayOneShot(finishlineClip, "finish line");
  SwitchPlayArea(false);
}

void SoundManager::PlayPlayAreaSound() { SwitchPlayArea(true); }

void SoundManager::PlayCrashSound() {
  PlayOneShot(crashClip, "crash");
  SwitchPlayArea(false);
  // Nothing here cancels the delayed call, so the second sound still comes if the background is
  // switched on again within those 1.5 s.
  CallLater(&SoundManager::PlayCrashSound2, kSecondCrashAfterSeconds);
}

void SoundManager::PlayCrashSound2() { PlayOneShot(crashClip2, "second crash"); }

void SoundManager::PlayCoinSound() { PlayOneShot(coinClip, "coin"); }
