/*
 * Builds the scaled box, and compares shapes by building it again and testing exact equality.
 */
#include "platform/physics/MeshCollider.h"

ColliderShape MeshCollider::Shape(const glm::vec3& scale) const { return ColliderShape::ScaledBox(size, scale); }

bool MeshCollider::HasShape(const ColliderShape& shape, const glm::vec3& scale) const { return Shape(scale) == shape; }
