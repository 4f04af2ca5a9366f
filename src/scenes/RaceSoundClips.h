#pragma once
// The race scene's sounds, made in code: a button click, the showroom's whoosh, two crashes, the
// finish-line whistle, a win fanfare, a fail tune and the play area's background loop. Each clip is
// named after its use, so a recorded sound names what played.
#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"

#include <initializer_list>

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

private:
  static AudioClipPtr Named(AudioClip clip, const char* name);
  // Notes one after another, each `seconds` long, from a table of frequencies.
  static AudioClip Tune(std::initializer_list<double> frequencies, double seconds, Waveform waveform, float loudness);
};
