/*
 * Turns a heading into a rotation, by a look-at in 3D or by one angle about a fixed axis in the
 * flat modes. The direction may have any length.
 */
#include "platform/path/PathFacing.h"

#include <cmath>

namespace {
// Compared with squared lengths, so headings shorter than about 1e-6 count as none.
constexpr float kTinySquared = 1e-12f;
}

std::optional<glm::quat> FacingRotation(PathOrientation mode, const glm::vec3& direction) {
  switch (mode) {
    case PathOrientation::None: return std::nullopt;
    case PathOrientation::Full3D: {
      if (glm::dot(direction, direction) < kTinySquared) return std::nullopt;
      const glm::vec3 forward = glm::normalize(direction);
      // Straight up or down leaves the roll free; any horizontal up settles it.
      const glm::vec3 up = std::abs(forward.y) < 0.9999f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
      return glm::quatLookAtLH(forward, up);
    }
    case PathOrientation::TopDown2D:
      if (direction.x * direction.x + direction.z * direction.z < kTinySquared) return std::nullopt;
      // Taking x before z measures the angle from +Z: a heading of (1, 0, 0) gives 90 degrees.
      return glm::angleAxis(std::atan2(direction.x, direction.z), glm::vec3(0, 1, 0));
    case PathOrientation::Side2D:
      if (direction.x * direction.x + direction.y * direction.y < kTinySquared) return std::nullopt;
      // Measured from +X: a heading of (0, 1, 0) gives 90 degrees.
      return glm::angleAxis(std::atan2(direction.y, direction.x), glm::vec3(0, 0, 1));
  }
  return std::nullopt;
}
