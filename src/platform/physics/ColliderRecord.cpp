#include "platform/physics/ColliderRecord.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/BulletKinematic.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/Collider.h"

namespace {

// The collider's centre and axes in the frame of its rigid body's object (position and rotation, no
// scale), from the local transforms in between: no round trip through the world, so a body in motion
// does not see its own colliders shift by rounding.
Placement PlacementIn(const SceneObject& bodyObject, const SceneObject& object, const glm::vec3& centre) {
  Placement placement{centre, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
  for (const SceneObject* step = &object; step != &bodyObject; step = step->Parent()) {
    placement.position = step->LocalPosition() + step->LocalRotation() * (step->LocalScale() * placement.position);
    placement.rotation = step->LocalRotation() * placement.rotation;
  }
  placement.position *= bodyObject.LossyScale();
  return placement;
}

}  // namespace

ColliderRecord::ColliderRecord(Collider& collider, btDiscreteDynamicsWorld& world)
    : collider_(collider), world_(world), proxy_{nullptr, this} {}

ColliderRecord::~ColliderRecord() { DropObject(); }

glm::vec3 ColliderRecord::VelocityAt(const btVector3& point) const {
  if (!object_) return glm::vec3(0.0f);
  return ToGlm(object_->getVelocityInLocalPoint(point - object_->getCenterOfMassPosition()));
}

bool ColliderRecord::Unchanged(std::uint64_t bodiesVersion) const {
  const SceneObject& object = collider_.Object();
  return synced_ && object.WorldVersion() == seenWorldVersion_ && bodiesVersion == seenBodiesVersion_ &&
         collider_.centre == seenCentre_ && collider_.isTrigger == trigger_ && collider_.HasShape(shape_, seenScale_);
}

void ColliderRecord::Sync(BodyRecord* owner, std::uint64_t bodiesVersion) {
  const SceneObject& object = collider_.Object();
  synced_ = true;
  seenWorldVersion_ = object.WorldVersion();
  seenBodiesVersion_ = bodiesVersion;
  seenCentre_ = collider_.centre;
  seenScale_ = object.LossyScale();
  const ColliderShape shape = collider_.Shape(seenScale_);
  const bool trigger = collider_.isTrigger;
  const bool wasInCompound = InCompound();
  const bool inCompound = owner && !trigger;
  if (wasInCompound && (!inCompound || owner != owner_)) owner_->RemoveSolid(*this);

  if (inCompound) {
    const Placement local = PlacementIn(owner->Object(), object, collider_.centre);
    if (!wasInCompound || owner != owner_) {
      DropObject();
      owner->AddSolid(*this);
    } else if (shape != shape_ || local != local_) {
      owner->MarkShapeChanged();
    }
    local_ = local;
    owner_ = owner;
    trigger_ = trigger;
    shape_ = shape;
    return;
  }

  const Placement pose{object.TransformPoint(collider_.centre), object.Rotation()};
  const bool rebuild = !object_ || shape != shape_ || trigger != trigger_ || owner != owner_;
  owner_ = owner;
  trigger_ = trigger;
  shape_ = shape;
  if (rebuild) {
    pose_ = pose;
    Rebuild();
  } else if (pose != pose_) {
    Move(pose);
  }
}

void ColliderRecord::LoseOwner() {
  owner_ = nullptr;
  // The next sync makes a fresh object, so that Bullet pairs it again under the new rules.
  DropObject();
}

void ColliderRecord::Rebuild() {
  DropObject();
  bulletShape_ = MakeBulletShape(shape_);
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, bulletShape_.get());
  info.m_startWorldTransform = ToBullet(pose_.position, pose_.rotation);
  object_ = std::make_unique<btRigidBody>(info);
  object_->setUserPointer(&proxy_);
  if (trigger_) object_->setCollisionFlags(object_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  // A trigger of a rigid body rides along with it from the start.
  if (moving_ || owner_) MakeKinematic(*object_);
  world_.addRigidBody(object_.get());
}

void ColliderRecord::Move(const Placement& pose) {
  if (!moving_) {
    moving_ = true;
    // Bullet keeps static and moving bodies apart; it learns of the change only when re-added.
    world_.removeRigidBody(object_.get());
    MakeKinematic(*object_);
    world_.addRigidBody(object_.get());
  }
  pose_ = pose;
  // The interpolation pose stays where it was: Bullet measures this step's velocity from the move.
  object_->setWorldTransform(ToBullet(pose.position, pose.rotation));
  // Bullet's step leaves kinematic objects' bounds alone (SharedBoundsWorld).
  world_.updateSingleAabb(object_.get());
}

void ColliderRecord::DropObject() {
  if (!object_) return;
  world_.removeRigidBody(object_.get());
  object_.reset();
  bulletShape_.reset();
}
