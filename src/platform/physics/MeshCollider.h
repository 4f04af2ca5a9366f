#pragma once
// The collider of a drawn mesh. It collides as the box of the mesh's bounds: `centre` and `size` are
// those bounds in the object's own axes. The defaults fit every primitive mesh of unit size (box,
// sphere, cylinder, cone); a capsule mesh needs a size of (1, 2, 1).
#include "platform/physics/Collider.h"

class MeshCollider final : public Collider {
public:
  glm::vec3 size{1.0f};

  ColliderShape Shape(const glm::vec3& scale) const override;
  bool HasShape(const ColliderShape& shape, const glm::vec3& scale) const override;
};
