/*
 * Sends each question about a Bullet object to its body record if it has one, otherwise to its
 * collider record, so at least one of the two pointers must be set.
 */
#include "platform/physics/PhysicsProxy.h"

#include "platform/physics/BodyRecord.h"
#include "platform/physics/ColliderRecord.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

const PhysicsProxy& PhysicsProxy::Of(const btCollisionObject& object) {
  // Nothing is checked here: the object's user pointer must already hold a proxy.
  return *static_cast<const PhysicsProxy*>(object.getUserPointer());
}

Collider* PhysicsProxy::ColliderAt(int childIndex) const {
  return body ? body->ChildCollider(childIndex) : &collider->Component();
}

BodyRecord* PhysicsProxy::Owner() const { return body ? body : collider->Owner(); }

RigidBody* PhysicsProxy::OwnerComponent() const {
  const BodyRecord* owner = Owner();
  return owner ? &owner->Component() : nullptr;
}

bool PhysicsProxy::IsTrigger() const { return collider && collider->IsTrigger(); }

glm::vec3 PhysicsProxy::VelocityAt(const btVector3& point) const {
  return body ? body->VelocityAt(point) : collider->VelocityAt(point);
}

bool PhysicsProxy::MayMeet(const PhysicsProxy& a, const PhysicsProxy& b) {
  const BodyRecord* ownerA = a.Owner();
  const BodyRecord* ownerB = b.Owner();
  if (ownerA && ownerA == ownerB) return false;
  // A kinematic owner is enough for a trigger. Two solids need a non-kinematic body, so a
  // kinematic one against a static collider is refused.
  if (a.IsTrigger() || b.IsTrigger()) return ownerA || ownerB;
  return (a.body && !a.body->IsKinematic()) || (b.body && !b.body->IsKinematic());
}
