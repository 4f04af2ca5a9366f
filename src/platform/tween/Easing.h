#pragma once
// The shape of a tween's progress: a named ease or a custom curve. Either converts implicitly, so a
// setting can take `Ease::OutBack` or a `Curve` alike.
#include "platform/tween/Curve.h"
#include "platform/tween/Ease.h"

#include <utility>
#include <variant>

class Easing {
public:
  Easing(Ease ease = Ease::Linear) : shape_(ease) {}
  Easing(Curve curve) : shape_(std::move(curve)) {}

  // `t` is the time of the tween from 0 to 1.
  float Evaluate(float t) const;

private:
  std::variant<Ease, Curve> shape_;
};
