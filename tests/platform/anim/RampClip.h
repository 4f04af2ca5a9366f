#pragma once
// A clip whose animated value reads as its own time in seconds, so a test sees at a glance which
// clip posed a part and how far into it the clip stands.
#include "platform/anim/AnimationClip.h"

#include <string>

inline AnimationClip RampClip(std::string name, double length, WrapMode wrap, std::string part,
                              AnimatedProperty property) {
  const float end = static_cast<float>(length);
  AnimationClip clip(std::move(name), length, wrap);
  clip.SetCurve(std::move(part), property, Curve({{0.0f, 0.0f}, {end, end}}, Curve::Interpolation::Linear));
  return clip;
}
