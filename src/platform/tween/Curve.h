#pragma once
// A custom easing curve drawn through keyframes, usable wherever a named `Ease` is: time in, value out.
// Between keys it runs straight (Linear) or smoothly (Smooth: a cubic through the keys whose slope at
// an inner key follows its neighbours and is flat at the first and last key, so two keys from (0, 0) to
// (1, 1) ease in and out).
#include <cstddef>
#include <vector>

class Curve {
public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
  };
  enum class Interpolation { Linear, Smooth };

  Curve() = default;
  // Keys may come in any order; they are kept sorted by time.
  explicit Curve(std::vector<Key> keys, Interpolation interpolation = Interpolation::Smooth);

  // Before the first key the curve holds the first value and after the last the last value. A curve
  // without keys leaves time as it is, so an unset custom curve moves like a linear ease.
  float Evaluate(float t) const;

private:
  // Slope of the curve at key `index`, in value per unit of time.
  float SlopeAt(std::size_t index) const;

  std::vector<Key> keys_;
  Interpolation interpolation_ = Interpolation::Smooth;
};
