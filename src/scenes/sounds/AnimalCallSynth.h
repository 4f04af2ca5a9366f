#pragma once
// An animal's call made from its recipe: `repeats` syllables, each a tone sliding from the pitch by
// the sweep with softer harmonics above it and breath noise mixed in, shaped by an envelope, with
// short pauses between the syllables. The whole call lasts the recipe's length. A call pitched below
// what a phone's speaker plays is voiced through its harmonics above that.
#include "platform/audio/AudioClip.h"
#include "scenes/content/AnimalEntry.h"

class AnimalCallSynth {
public:
  // Named "<NAME>_call". Made once per name and recipe in a process and shared after that: every
  // build of an animal (the showroom's, each race's) would otherwise synthesise the same samples. The
  // samples themselves are made when the call is first played.
  static AudioClipPtr Make(const AnimalEntry& animal);

private:
  static AudioClip Synthesise(const AnimalEntry::Call& call);
  static AudioClip Syllable(const AnimalEntry::Call& call, double seconds, std::uint32_t seed);
};
