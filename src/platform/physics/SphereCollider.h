#pragma once
// A sphere collider. Under an uneven scale it stays round, sized by the largest scale factor.
#include "platform/physics/Collider.h"

class SphereCollider final : public Collider {
public:
  float radius = 0.5f;

  ColliderShape Shape(const glm::vec3& scale) const override;
  bool HasShape(const ColliderShape& shape, const glm::vec3& scale) const override;
};
