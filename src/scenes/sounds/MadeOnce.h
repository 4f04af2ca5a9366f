#pragma once
// One clip a process, shared by every build of a scene: the recipes never change. Its samples are
// made when it first plays (a race that is won never plays the crash or the fail tune), and kept as
// 16-bit samples: the clips live as long as the game, and half their memory is enough.
#include "platform/audio/AudioClip.h"

#include <memory>

template <AudioClip (*Make)()>
AudioClipPtr MadeOnce(const char* name) {
  static const AudioClipPtr clip = std::make_shared<const AudioClip>(name, [] { return Make().ToInt16(); });
  return clip;
}
