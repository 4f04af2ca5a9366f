#include "platform/render/ViewFrustum.h"

#include <cmath>

// A clip-space point (x, y, z, w) is in view where -w <= x, y, z <= w: each bound is a sum or a
// difference of the matrix's last row and one of the others, a plane in world space.
ViewFrustum::ViewFrustum(const glm::mat4& viewProjection) {
  const glm::mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool ViewFrustum::MayShow(const MeshBox& box) const {
  const glm::vec3 centre = box.Centre();
  const glm::vec3 half = 0.5f * box.Size();
  for (const glm::vec4& plane : planes_) {
    const glm::vec3 normal(plane);
    // The box's corner farthest along the plane's normal: when even it lies outside, all of it does.
    const float reach = std::abs(normal.x) * half.x + std::abs(normal.y) * half.y + std::abs(normal.z) * half.z;
    if (glm::dot(normal, centre) + plane.w + reach < 0.0f) return false;
  }
  return true;
}
