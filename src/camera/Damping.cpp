/*
 * Blends with weights 1 - t and t, so a share of 1 gives the target itself.
 */
#include "camera/Damping.h"

#include <algorithm>

namespace damping {

float Clamp01(float share) { return std::clamp(share, 0.0f, 1.0f); }

float Lerp(float from, float to, float share) {
  const float t = Clamp01(share);
  return from * (1.0f - t) + to * t;
}

glm::vec3 Lerp(const glm::vec3& from, const glm::vec3& to, float share) {
  const float t = Clamp01(share);
  return from * (1.0f - t) + to * t;
}

glm::quat Nlerp(const glm::quat& from, const glm::quat& to, float share) {
  const float t = Clamp01(share);
  // A quaternion and its negative are the same rotation; a negative dot product means the negated
  // target is nearer.
  const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
  return glm::normalize(from * (1.0f - t) + target * t);
}

}  // namespace damping
