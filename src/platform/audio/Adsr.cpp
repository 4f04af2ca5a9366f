/*
 * Computes the envelope level from time alone, without state.
 */
#include "platform/audio/Adsr.h"

#include <algorithm>

float Adsr::HeldLevel(double seconds) const {
  const float held = std::clamp(sustain, 0.0f, 1.0f);
  if (seconds < attack) return static_cast<float>(seconds / attack);
  const double intoDecay = seconds - attack;
  if (intoDecay < decay) return 1.0f + (held - 1.0f) * static_cast<float>(intoDecay / decay);
  return held;
}

float Adsr::Level(double seconds, double length) const {
  if (seconds < 0.0 || seconds >= length) return 0.0f;
  // For a length of 1, a release of 0.1 and a sustain of 0.7, the release starts at 0.9, and at
  // 0.95 the level is half of 0.7, 0.35.
  const double noteOff = std::max(0.0, length - std::max(0.0, release));
  if (seconds < noteOff) return HeldLevel(seconds);
  const float fall = static_cast<float>((seconds - noteOff) / (length - noteOff));
  return HeldLevel(noteOff) * (1.0f - fall);
}
