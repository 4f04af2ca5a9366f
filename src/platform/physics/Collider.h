#pragma once
// The base of every solid and trigger volume. A collider takes part in physics while it is enabled and
// its object active. On an object with a rigid body, or below one (the nearest wins), it moves with
// that body. Without one it is static, or, once its transform moves (an animated obstacle part), a
// kinematic solid that follows its transform and pushes what it meets.
#include "platform/object/Component.h"
#include "platform/physics/ColliderShape.h"

#include <glm/glm.hpp>

class Collider : public Component {
public:
  // A trigger volume reports what enters it and pushes nothing.
  bool isTrigger = false;
  // Centre of the shape in the object's own axes, before its scale.
  glm::vec3 centre{0.0f};

  // The shape under `scale`: the physics world passes the object's lossy scale.
  virtual ColliderShape Shape(const glm::vec3& scale) const = 0;
  // Whether Shape(scale) is `shape`. The physics world asks it of every collider at every sync, and
  // a kind that makes its shape in place to compare it spares the copy out of a virtual call.
  virtual bool HasShape(const ColliderShape& shape, const glm::vec3& scale) const = 0;

  void OnActivate() override;
  void OnDeactivate() override;
};
