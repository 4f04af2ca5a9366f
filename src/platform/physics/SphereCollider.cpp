/*
 * Sizes the sphere by the largest absolute scale factor: radius 0.5 under scale (1, -3, 2) gives
 * 1.5.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

ColliderShape SphereCollider::Shape(const glm::vec3& scale) const {
  const glm::vec3 size = glm::abs(scale);
  return {ColliderShape::Sphere{radius * std::max({size.x, size.y, size.z})}};
}

bool SphereCollider::HasShape(const ColliderShape& shape, const glm::vec3& scale) const {
  return Shape(scale) == shape;
}
