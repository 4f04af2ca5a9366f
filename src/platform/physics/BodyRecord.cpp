#include "platform/physics/BodyRecord.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/BulletKinematic.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace {
constexpr btScalar kSweptFrom = 0.03f;

// Bullet takes a body of no mass for a static one.
constexpr float kLightest = 1e-4f;

btVector3 AngularFactor(unsigned constraints) {
  return btVector3(constraints & RigidBodyConstraints::FreezeRotationX ? 0.0f : 1.0f,
                   constraints & RigidBodyConstraints::FreezeRotationY ? 0.0f : 1.0f,
                   constraints & RigidBodyConstraints::FreezeRotationZ ? 0.0f : 1.0f);
}

}  // namespace

BodyRecord::BodyRecord(RigidBody& body, btDiscreteDynamicsWorld& world)
    : body_(body), world_(world), proxy_{this, nullptr}, shape_(std::make_unique<btCompoundShape>()) {
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape_.get());
  info.m_startWorldTransform = ToBullet(body.Object().Position(), body.Object().Rotation());
  bulletBody_ = std::make_unique<btRigidBody>(info);
  bulletBody_->setUserPointer(&proxy_);
  // Adding a body to the world would overwrite its gravity with the world's; each sync sets it instead.
  bulletBody_->setFlags(bulletBody_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  world_.addRigidBody(bulletBody_.get());
}

BodyRecord::~BodyRecord() { world_.removeRigidBody(bulletBody_.get()); }

void BodyRecord::AddSolid(ColliderRecord& solid) {
  solids_.push_back(&solid);
  shapeChanged_ = true;
}

void BodyRecord::RemoveSolid(ColliderRecord& solid) {
  std::erase(solids_, &solid);
  // Until the rebuild no contact may name the collider, which may be on its way out.
  std::replace(childColliders_.begin(), childColliders_.end(), &solid.Component(), static_cast<Collider*>(nullptr));
  shapeChanged_ = true;
}

Collider* BodyRecord::ChildCollider(int childIndex) const {
  if (!compound_) return childColliders_.front();
  if (childIndex < 0 || childIndex >= static_cast<int>(childColliders_.size())) return nullptr;
  return childColliders_[static_cast<std::size_t>(childIndex)];
}

glm::vec3 BodyRecord::VelocityAt(const btVector3& point) const {
  return stepStartVelocity_ + glm::cross(stepStartAngularVelocity_, ToGlm(point - stepStartCentre_));
}

bool BodyRecord::MayHold(LayerMask layers) const {
  return shapeChanged_ || std::any_of(childColliders_.begin(), childColliders_.end(), [&](const Collider* collider) {
           return collider && layers.Contains(collider->Object().layer);
         });
}

BodyRecord::Mode BodyRecord::ModeNow() const {
  return body_.isKinematic ? Mode::Kinematic : body_.useGravity ? Mode::Simulated : Mode::Driven;
}

bool BodyRecord::Settled(const glm::vec3& gravity, Bounds bounds) const {
  const RigidBody::Motion& motion = body_.motion_;
  return synced_ && (syncedBounds_ || bounds == Bounds::AtStep) && !shapeChanged_ &&
         body_.Object().WorldVersion() == seenWorldVersion_ && body_.isKinematic == kinematic_ &&
         std::max(body_.mass, kLightest) == mass_ && body_.ignoredLayers == ignored_ && ModeNow() == mode_ &&
         body_.constraints == seenConstraints_ && gravity == seenGravity_ && !motion.velocitySet &&
         !motion.angularVelocitySet && motion.explosions.empty();
}

void BodyRecord::Sync(const glm::vec3& gravity, Bounds bounds) {
  // A query and the step after it mostly find the body as the one before left it.
  if (Settled(gravity, bounds)) return;
  RigidBody::Motion& motion = body_.motion_;
  const float mass = std::max(body_.mass, kLightest);
  // Bullet asks whether two objects may meet only when it pairs them: a body that now ignores what
  // it touches is taken out and put back, and paired afresh.
  const bool rebuild =
      shapeChanged_ || body_.isKinematic != kinematic_ || mass != mass_ || body_.ignoredLayers != ignored_;
  if (rebuild) {
    kinematic_ = body_.isKinematic;
    mass_ = mass;
    ignored_ = body_.ignoredLayers;
    Rebuild();
  }
  const Mode previous = mode_;
  mode_ = ModeNow();

  const SceneObject& object = body_.Object();
  const glm::vec3 position = object.Position();
  const glm::quat rotation = object.Rotation();
  const btTransform pose = ToBullet(position + rotation * shapeFrame_.position, rotation * shapeFrame_.rotation);
  btRigidBody& body = *bulletBody_;
  switch (mode_) {
    case Mode::Kinematic:
      // Bullet measures the velocity from the old pose to this one; the first placement is not a move.
      if (placed_)
        body.setWorldTransform(pose);
      else
        body.setCenterOfMassTransform(pose);
      break;
    case Mode::Driven:
      body.setCenterOfMassTransform(pose);
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      break;
    case Mode::Simulated:
      // Physics goes on from its own pose unless something else has moved the object since.
      if (!placed_ || rebuild || previous != Mode::Simulated || position != writtenPosition_ ||
          rotation != writtenRotation_)
        body.setCenterOfMassTransform(pose);
      if (motion.velocitySet) body.setLinearVelocity(ToBullet(motion.velocity));
      if (motion.angularVelocitySet) body.setAngularVelocity(ToBullet(motion.angularVelocity));
      break;
  }
  placed_ = true;
  motion.velocitySet = false;
  motion.angularVelocitySet = false;
  body.setGravity(mode_ == Mode::Simulated ? ToBullet(gravity) : btVector3(0, 0, 0));
  // Bullet's factor only scales what pushes a body; a frozen axis must not keep turning either.
  const btVector3 angularFactor = AngularFactor(body_.constraints);
  body.setAngularFactor(angularFactor);
  body.setAngularVelocity(body.getAngularVelocity() * angularFactor);
  for (const RigidBody::Explosion& explosion : motion.explosions) Explode(explosion);
  motion.explosions.clear();
  // Bullet refreshes a moving body's bounds at the start of a step, a query between steps needs them
  // now, and a kinematic body's are left to the scene at every sync (SharedBoundsWorld).
  if (bounds == Bounds::Now || kinematic_) world_.updateSingleAabb(&body);

  synced_ = true;
  syncedBounds_ = bounds == Bounds::Now;
  seenWorldVersion_ = object.WorldVersion();
  seenConstraints_ = body_.constraints;
  seenGravity_ = gravity;

  stepStartCentre_ = body.getCenterOfMassPosition();
  stepStartVelocity_ = ToGlm(body.getLinearVelocity());
  stepStartAngularVelocity_ = ToGlm(body.getAngularVelocity());
}

void BodyRecord::WriteBack() {
  synced_ = false;
  RigidBody::Motion& motion = body_.motion_;
  btRigidBody& body = *bulletBody_;
  if (mode_ == Mode::Driven) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  } else if (mode_ == Mode::Simulated) {
    const btTransform& pose = body.getCenterOfMassTransform();
    const glm::quat rotation = ToGlm(pose.getRotation()) * glm::inverse(shapeFrame_.rotation);
    SceneObject& object = body_.Object();
    object.SetPosition(ToGlm(pose.getOrigin()) - rotation * shapeFrame_.position);
    object.SetRotation(rotation);
    writtenPosition_ = object.Position();
    writtenRotation_ = object.Rotation();
  }
  motion.velocity = ToGlm(body.getLinearVelocity());
  motion.angularVelocity = ToGlm(body.getAngularVelocity());
}

void BodyRecord::Rebuild() {
  world_.removeRigidBody(bulletBody_.get());

  std::unique_ptr<btCollisionShape> shape;
  std::vector<std::unique_ptr<btConvexShape>> parts;
  std::vector<Collider*> colliders;
  compound_ = solids_.size() != 1;
  if (!compound_) {
    // Bullet drops a compound child's contact points at the first gap between it and what it
    // touches; a body of one collider (an animal) needs no compound and keeps them.
    const ColliderRecord& solid = *solids_.front();
    shapeFrame_ = solid.PlacementInOwner();
    shape = MakeBulletShape(solid.Shape());
    colliders.push_back(&solid.Component());
  } else {
    glm::vec3 weighted(0.0f);
    float volume = 0.0f;
    for (const ColliderRecord* solid : solids_) {
      const float part = solid->Shape().Volume();
      weighted += part * solid->PlacementInOwner().position;
      volume += part;
    }
    shapeFrame_ = {volume > 0.0f ? weighted / volume : glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    auto children = std::make_unique<btCompoundShape>();
    for (const ColliderRecord* solid : solids_) {
      parts.push_back(MakeBulletShape(solid->Shape()));
      const Placement& local = solid->PlacementInOwner();
      children->addChildShape(ToBullet(local.position - shapeFrame_.position, local.rotation), parts.back().get());
      colliders.push_back(&solid->Component());
    }
    shape = std::move(children);
  }
  bulletBody_->setCollisionShape(shape.get());
  if (kinematic_) {
    MakeKinematic(*bulletBody_);
  } else {
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(mass_, inertia);
    bulletBody_->setMassProps(mass_, inertia);
    bulletBody_->setCollisionFlags(bulletBody_->getCollisionFlags() &
                                   ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT));
    // Bodies that fell asleep would miss the obstacles moving into them.
    bulletBody_->forceActivationState(DISABLE_DEACTIVATION);
    // A body that moves more than a few centimetres in a step is swept: it stops where it first
    // touches instead of sinking a step's travel into what it lands on.
    btVector3 centre;
    btScalar radius = 0.0f;
    shape->getBoundingSphere(centre, radius);
    bulletBody_->setCcdMotionThreshold(kSweptFrom);
    bulletBody_->setCcdSweptSphereRadius(0.5f * radius);
  }
  bulletBody_->updateInertiaTensor();
  world_.addRigidBody(bulletBody_.get());

  // The old shapes go only now that Bullet no longer pairs anything with them, the compound first.
  shape_ = std::move(shape);
  childShapes_ = std::move(parts);
  childColliders_ = std::move(colliders);
  shapeChanged_ = false;
}

void BodyRecord::Explode(const RigidBody::Explosion& explosion) {
  btRigidBody& body = *bulletBody_;
  btVector3 boundsMin, boundsMax;
  body.getAabb(boundsMin, boundsMax);
  const glm::vec3 centre = explosion.centre;
  const float reach = glm::length(glm::clamp(centre, ToGlm(boundsMin), ToGlm(boundsMax)) - centre);
  if (explosion.radius > 0.0f && reach > explosion.radius) return;
  const float strength = explosion.force * (explosion.radius > 0.0f ? 1.0f - reach / explosion.radius : 1.0f);

  const glm::vec3 from = centre - glm::vec3(0.0f, explosion.upwardsModifier, 0.0f);
  const glm::vec3 away = ToGlm(body.getCenterOfMassPosition()) - from;
  const float length = glm::length(away);
  const glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
  if (explosion.mode == ForceMode::Force)
    body.applyCentralForce(ToBullet(direction * strength));
  else
    body.setLinearVelocity(body.getLinearVelocity() + ToBullet(direction * strength));
}
