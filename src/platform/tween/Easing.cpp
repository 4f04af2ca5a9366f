/*
 * Evaluates whichever shape the variant holds, named ease or curve.
 */
#include "platform/tween/Easing.h"

float Easing::Evaluate(float t) const {
  if (const Ease* ease = std::get_if<Ease>(&shape_)) return EaseValue(*ease, t);
  return std::get<Curve>(shape_).Evaluate(t);
}
