#include "platform/object/EulerAngles.h"

#include <cmath>

namespace {
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod can hand back 360 itself after the addition of a tiny negative value.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

glm::quat QuatFromEuler(const glm::vec3& degrees) {
  return EulerTurn(degrees.y, glm::vec3(0, 1, 0)) * EulerTurn(degrees.x, glm::vec3(1, 0, 0)) *
         EulerTurn(degrees.z, glm::vec3(0, 0, 1));
}

glm::vec3 EulerFromQuat(const glm::quat& rotation) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
  const float pitch = std::asin(sinPitch);
  float yaw;
  float roll;
  if (std::abs(sinPitch) < 0.99999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: heading and roll turn about the same axis, so put it all in heading.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0.0f;
  }
  return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}
