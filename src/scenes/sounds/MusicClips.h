#pragma once
// The game's two music loops, made in code: a gentle one for the menus and a quicker one for the
// race. Both are bright (melody and chords above the range a phone's speaker loses, the drums
// high-passed noise), join seamlessly when looped and stay under full scale. Each is made once in a
// process, when it first plays.
#include "platform/audio/AudioClip.h"

class MusicClips {
public:
  static AudioClipPtr MenuLoop();
  static AudioClipPtr RaceLoop();
};
