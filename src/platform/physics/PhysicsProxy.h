#pragma once
// What one Bullet collision object stands for, kept in its user pointer: either a rigid body (its
// solid colliders; several make a compound, told apart by child index) or a single collider with an
// object of its own (one without a rigid body, or a trigger volume riding along with one). Physics
// code only.
#include <LinearMath/btVector3.h>

#include <glm/glm.hpp>

class BodyRecord;
class Collider;
class ColliderRecord;
class RigidBody;
class btCollisionObject;

struct PhysicsProxy {
  BodyRecord* body = nullptr;
  ColliderRecord* collider = nullptr;

  static const PhysicsProxy& Of(const btCollisionObject& object);

  // The collider behind a contact or a hit; `childIndex` is Bullet's index of the compound child.
  Collider* ColliderAt(int childIndex) const;
  // The rigid body this object moves with, if any.
  BodyRecord* Owner() const;
  RigidBody* OwnerComponent() const;
  bool IsTrigger() const;
  // Velocity of the point at the start of the last step.
  glm::vec3 VelocityAt(const btVector3& point) const;

  // Whether Bullet should look at the pair at all: solids meet when one side is a rigid body that
  // physics moves; a trigger meets anything with a rigid body on one side; parts of one rigid body
  // never meet each other.
  static bool MayMeet(const PhysicsProxy& a, const PhysicsProxy& b);
};
