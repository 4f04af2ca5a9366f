#pragma once
// One pair of colliders that began to touch in a physics step, as the world hands it on for delivery.
#include "platform/physics/PhysicsEvents.h"

#include <glm/glm.hpp>

#include <vector>

class Collider;
class RigidBody;

struct PhysicsBegin {
  struct Side {
    Collider* collider = nullptr;
    RigidBody* body = nullptr;  // the rigid body the collider moves with, if any
  };

  Side a;
  Side b;
  bool trigger = false;
  std::vector<ContactPoint> contacts;  // as `a` sees them: normals point from `b` towards `a`
  glm::vec3 relativeVelocity{0.0f};    // a's velocity minus b's at the first point
};
