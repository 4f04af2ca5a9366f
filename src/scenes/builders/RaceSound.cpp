/*
 * Creates the sound objects under one inactive root, fills in the manager's sources and clips, and
 * activates the root last. The two call sources are returned without a clip, which is left to the
 * caller.
 */
#include "scenes/builders/RaceSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/object/Engine.h"
#include "race/SoundManager.h"
#include "scenes/sounds/MusicClips.h"
#include "scenes/sounds/RaceSoundClips.h"

namespace {
// A source that plays only when asked.
AudioSource& QuietSource(SceneObject& object) {
  auto* source = object.AddComponent<AudioSource>();
  source->playOnEnable = false;
  return *source;
}
}  // namespace

RaceSound::Built RaceSound::Build(Engine& engine) {
  // Built inactive: the sources read their settings when they first come on.
  SceneObject& root = *engine.CreateObject("SoundManager", nullptr, false);
  auto* sounds = root.AddComponent<SoundManager>();
  sounds->audioSrc = &QuietSource(root);

  SceneObject& playArea = *engine.CreateObject("PlayArea", &root);
  // Not made by QuietSource, so its playOnEnable keeps the default, unlike the other three
  // sources.
  auto* background = playArea.AddComponent<AudioSource>();
  background->clip = MusicClips::RaceLoop();
  background->loop = true;
  background->volume = 0.5f;
  sounds->playAreaScr = background;

  sounds->buttonClip = RaceSoundClips::ButtonClick();
  // Takes the clip from the source, so the manager and the looping source refer to the same music.
  sounds->playAreaClip = background->clip;
  sounds->winClip = RaceSoundClips::Win();
  sounds->coinClip = RaceSoundClips::CoinTick();
  sounds->failClip = RaceSoundClips::Fail();
  sounds->rotatorClip = RaceSoundClips::RotatorWhoosh();
  sounds->finishlineClip = RaceSoundClips::FinishLine();
  sounds->crashClip = RaceSoundClips::Crash();
  sounds->crashClip2 = RaceSoundClips::SecondCrash();

  const Built built{&QuietSource(*engine.CreateObject("PlayerCall", &root)),
                    &QuietSource(*engine.CreateObject("OpponentCall", &root))};
  // Has to stay after the last setting and the last child, since this is what first brings the
  // sources on.
  root.SetActive(true);
  return built;
}
