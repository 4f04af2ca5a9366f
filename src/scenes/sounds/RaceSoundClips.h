#pragma once
// The race scene's sounds, made in code: a button click, the showroom's whoosh, two crashes, the
// finish-line whistle, a win jingle, the tick of a coin counted into the total, and a fail tune (the play area's
// background is the race's music, MusicClips). All are pitched for a phone's small speaker, most of their sound above
// 300 Hz, and stay under full scale. Each clip is named after its use, so a recorded sound names what played. Each is
// made once in a process and shared by every race after that.
#include "platform/audio/AudioClip.h"

class RaceSoundClips {
public:
  static AudioClipPtr ButtonClick();
  static AudioClipPtr RotatorWhoosh();
  static AudioClipPtr Crash();
  static AudioClipPtr SecondCrash();
  static AudioClipPtr FinishLine();
  static AudioClipPtr Win();
  static AudioClipPtr CoinTick();
  static AudioClipPtr Fail();
};
