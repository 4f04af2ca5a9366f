/*
 * Gives the box under a scale, and tests a shape by building that box afresh.
 */
#include "platform/physics/BoxCollider.h"

ColliderShape BoxCollider::Shape(const glm::vec3& scale) const { return ColliderShape::ScaledBox(size, scale); }

bool BoxCollider::HasShape(const ColliderShape& shape, const glm::vec3& scale) const { return Shape(scale) == shape; }
