/*
 * Builds the capsule's solid from its settings and scale, afresh for each comparison.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

ColliderShape CapsuleCollider::Shape(const glm::vec3& scale) const {
  const int along = static_cast<int>(axis);
  const glm::vec3 size = glm::abs(scale);
  // The modulo wraps round: for Z (2) it compares X and Y.
  const float across = std::max(size[(along + 1) % 3], size[(along + 2) % 3]);
  return {ColliderShape::Capsule{radius * across, height * size[along], along}};
}

bool CapsuleCollider::HasShape(const ColliderShape& shape, const glm::vec3& scale) const {
  return Shape(scale) == shape;
}
