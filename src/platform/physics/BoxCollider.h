#pragma once
// A box collider: `size` is the full length along each of the object's axes, before its scale.
#include "platform/physics/Collider.h"

class BoxCollider final : public Collider {
public:
  glm::vec3 size{1.0f};

  ColliderShape Shape(const glm::vec3& scale) const override;
  bool HasShape(const ColliderShape& shape, const glm::vec3& scale) const override;
};
