#pragma once
// A punch: a decaying spring oscillation around a rest value, which it starts from and ends on exactly.
// `Access` reads and writes a 3-vector on the target (see LerpTrack).
#include "platform/tween/ValueTrack.h"

#include <glm/glm.hpp>

#include <cmath>
#include <numbers>
#include <utility>

template <class Access>
class PunchTrack final : public ValueTrack<glm::vec3> {
public:
  using Value = glm::vec3;

  PunchTrack(Access access, const glm::vec3& amount, int oscillations)
      : access_(std::move(access)), amount_(amount), oscillations_(oscillations) {}

  // For a punch the given start is its rest value.
  void StartFrom(const glm::vec3& rest) override {
    rest_ = rest;
    restGiven_ = true;
    access_.Set(rest_);
  }
  void Begin() override {
    if (!restGiven_) rest_ = access_.Read();
  }
  void Apply(float position) override { access_.Set(rest_ + amount_ * Swing(position)); }

private:
  // The offset, as a share of the amount, at `position`: it heads for the full amount first and dies
  // away as the square of the time left, so it is 0 at both ends.
  float Swing(float position) const {
    if (!(position > 0.0f) || position >= 1.0f) return 0.0f;
    const float left = 1.0f - position;
    return left * left * std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(oscillations_) * position);
  }

  Access access_;
  glm::vec3 amount_;
  int oscillations_;
  glm::vec3 rest_{0.0f};
  bool restGiven_ = false;
};
