#pragma once
// A capsule collider lying along one of the object's axes. `height` is end to end, caps included;
// under scale the radius follows the larger factor across the axis and the height the factor along it.
#include "platform/physics/Collider.h"

class CapsuleCollider final : public Collider {
public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  float radius = 0.5f;
  float height = 2.0f;
  Axis axis = Axis::Y;

  ColliderShape Shape(const glm::vec3& scale) const override;
  bool HasShape(const ColliderShape& shape, const glm::vec3& scale) const override;
};
