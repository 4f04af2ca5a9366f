#pragma once
// The physics world's record of one active rigid body: a Bullet body made of the body's solid
// colliders. With one collider the Bullet body is that collider's shape in that collider's frame;
// with several it is their compound, centred on their volume-weighted centre. Each step it is
// placed from its object, or its pose is written back to the object, as the body's settings say
// (see RigidBody.h). Physics code only: it includes Bullet.
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsProxy.h"
#include "platform/physics/RigidBody.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class Collider;
class SceneObject;

class BodyRecord {
public:
  BodyRecord(RigidBody& body, btDiscreteDynamicsWorld& world);
  ~BodyRecord();
  BodyRecord(const BodyRecord&) = delete;
  BodyRecord& operator=(const BodyRecord&) = delete;

  RigidBody& Component() const { return body_; }
  SceneObject& Object() const { return body_.Object(); }
  bool IsKinematic() const { return kinematic_; }

  // The solid colliders that make up the body; a change rebuilds it at the next sync.
  void AddSolid(ColliderRecord& solid);
  void RemoveSolid(ColliderRecord& solid);
  void MarkShapeChanged() { shapeChanged_ = true; }
  Collider* ChildCollider(int childIndex) const;
  // The colliders of the body as last built, by compound child index (null for one gone since).
  const std::vector<Collider*>& Colliders() const { return childColliders_; }
  // Velocity of a point moving with the body, as it was at the start of the last step.
  glm::vec3 VelocityAt(const btVector3& point) const;

  // Whether the body may hold a collider on one of `layers`: one of its colliders as last built is, or
  // its make-up has changed since.
  bool MayHold(LayerMask layers) const;
  // Before a step or a query: settings, shape, pose, velocities and explosions into Bullet.
  void Sync(const glm::vec3& gravity, Bounds bounds);
  // After a step: the pose and velocities out of Bullet, as the body's mode says.
  void WriteBack();

private:
  enum class Mode { Kinematic, Driven, Simulated };

  void Rebuild();
  void Explode(const RigidBody::Explosion& explosion);
  Mode ModeNow() const;
  // Whether the Bullet body is as the last sync left it and would be left so again: no step has run
  // since, the object stands where it stood, the settings and gravity are the same, nothing was asked
  // of the body, and (for a query) its bounds were worked out then.
  bool Settled(const glm::vec3& gravity, Bounds bounds) const;

  RigidBody& body_;
  btDiscreteDynamicsWorld& world_;
  PhysicsProxy proxy_;
  std::vector<ColliderRecord*> solids_;
  std::unique_ptr<btCollisionShape> shape_;
  std::vector<std::unique_ptr<btConvexShape>> childShapes_;  // of a compound
  bool compound_ = true;
  std::vector<Collider*> childColliders_;  // by compound child index, as last built
  std::unique_ptr<btRigidBody> bulletBody_;
  // The Bullet body's frame (its centre of mass) in the frame of the body's object.
  Placement shapeFrame_;
  Mode mode_ = Mode::Driven;
  bool kinematic_ = false;
  float mass_ = 0.0f;
  LayerMask ignored_;
  bool shapeChanged_ = true;
  bool placed_ = false;
  // What the last sync saw, while no step has run since it.
  bool synced_ = false;
  bool syncedBounds_ = false;
  std::uint64_t seenWorldVersion_ = 0;
  unsigned seenConstraints_ = 0;
  glm::vec3 seenGravity_{0.0f};
  // The object's pose as last written back, to tell when something else has moved it.
  glm::vec3 writtenPosition_{0.0f};
  glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  btVector3 stepStartCentre_{0, 0, 0};
  glm::vec3 stepStartVelocity_{0.0f};
  glm::vec3 stepStartAngularVelocity_{0.0f};
};
