#pragma once
// Steps of a camera toward a target pose by a share of the way each frame. The share is clamped to
// 0…1, so a long frame lands on the target instead of overshooting it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace damping {

float Clamp01(float share);
float Lerp(float from, float to, float share);
glm::vec3 Lerp(const glm::vec3& from, const glm::vec3& to, float share);
// Normalised linear interpolation along the shorter arc. From a rotation of all zeros it needs a share
// above 0.
glm::quat Nlerp(const glm::quat& from, const glm::quat& to, float share);

}  // namespace damping
