/*
 * Answers what a Bullet collision object stands for, through whichever pointer its proxy holds: a
 * body's record or a lone collider's. Contacts and hits go from Of to ColliderAt to find the
 * component, while MayMeet builds on Owner, IsTrigger and the layer rule to settle a pair. When
 * `body` is null, most methods use `collider` unchecked, so one of the two must be set.
 */
#include "platform/physics/PhysicsProxy.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderRecord.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

const PhysicsProxy& PhysicsProxy::Of(const btCollisionObject& object) {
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

namespace {
// The layer a solid stands on: its own collider's, or a body's object's.
int LayerOf(const PhysicsProxy& proxy) {
  if (proxy.collider) return proxy.collider->Component().Object().layer;
  return proxy.body ? proxy.body->Object().layer : -1;
}

// A layer of -1 is in no mask, so it is never ignored.
bool Ignores(const PhysicsProxy& body, const PhysicsProxy& other) {
  return body.body && body.body->Component().ignoredLayers.Contains(LayerOf(other));
}
}  // namespace

bool PhysicsProxy::MayMeet(const PhysicsProxy& a, const PhysicsProxy& b) {
  const BodyRecord* ownerA = a.Owner();
  const BodyRecord* ownerB = b.Owner();
  if (ownerA && ownerA == ownerB) return false;
  if (a.IsTrigger() || b.IsTrigger()) return ownerA || ownerB;
  if (Ignores(a, b) || Ignores(b, a)) return false;
  // Two kinematic bodies therefore never meet as solids, nor does a kinematic body meet a collider
  // without one.
  return (a.body && !a.body->IsKinematic()) || (b.body && !b.body->IsKinematic());
}
