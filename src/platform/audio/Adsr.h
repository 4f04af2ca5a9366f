#pragma once
// An attack-decay-sustain-release envelope over a note of a given length: the level rises from 0 to 1
// over `attack`, falls to `sustain` over `decay` and holds there; the release starts `release` seconds
// before the end, from whatever level the note has reached then, and ends at 0.
struct Adsr {
  double attack = 0.01;
  double decay = 0.05;
  float sustain = 0.7f;
  double release = 0.1;

  // The level in [0, 1] at `seconds` into a note that lasts `length` seconds.
  float Level(double seconds, double length) const;

private:
  float HeldLevel(double seconds) const;
};
