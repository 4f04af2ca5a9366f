#pragma once
// The race scene's sounds, made in code: a button click, the showroom's whoosh, two crashes, the
// finish-line whistle, a win fanfare, a fail tune and the play area's background loop. Each clip is
// named after its use, so a recorded sound names what played. Each is made once in a process and
// shared by every race after that.
#include "platform/audio/AudioClip.h"

class RaceSoundClips {
public:
  static AudioClipPtr ButtonClick();
  static AudioClipPtr RotatorWhoosh();
  static AudioClipPtr Crash();
  static AudioClipPtr SecondCrash();
  static AudioClipPtr FinishLine();
  static AudioClipPtr Win();
  static AudioClipPtr Fail();
  // Seamless when looped: a bass line and a beat over whole bars.
  static AudioClipPtr PlayAreaLoop();
};
