#pragma once
// The physics world's record of one active collider. A solid collider of a rigid body is a child of
// that body's compound; any other collider has a Bullet object of its own: static while its pose
// stays put, kinematic from the first step its transform has moved (or at once when it is a trigger
// riding with a rigid body). Physics code only: it includes Bullet.
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsProxy.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>

// When a rigid body's bounds are worked out: by Bullet at the start of the step about to be taken,
// or at once for a query. A collider of its own is re-bounded whenever it moves (SharedBoundsWorld).
enum class Bounds { AtStep, Now };

class BodyRecord;
class Collider;

// A collider's pose in the frame of its rigid body, or in the world.
struct Placement {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool operator==(const Placement&) const = default;
};

class ColliderRecord {
public:
  ColliderRecord(Collider& collider, btDiscreteDynamicsWorld& world);
  ~ColliderRecord();
  ColliderRecord(const ColliderRecord&) = delete;
  ColliderRecord& operator=(const ColliderRecord&) = delete;

  Collider& Component() const { return collider_; }
  BodyRecord* Owner() const { return owner_; }
  bool IsTrigger() const { return trigger_; }
  bool InCompound() const { return owner_ && !trigger_; }
  const ColliderShape& Shape() const { return shape_; }
  const Placement& PlacementInOwner() const { return local_; }
  // Velocity of a point moving with its own object, as of the last step.
  glm::vec3 VelocityAt(const btVector3& point) const;

  // Whether nothing the record was made from has changed since its last sync: the object's world
  // pose and scale, the collider's settings, and (by `bodiesVersion`) the world's rigid bodies.
  bool Unchanged(std::uint64_t bodiesVersion) const;
  // Brings the record up to date with the scene; `owner` is the rigid body it now moves with, if any.
  void Sync(BodyRecord* owner, std::uint64_t bodiesVersion);
  // Its rigid body has left the world.
  void LoseOwner();

private:
  void Rebuild();
  void Move(const Placement& pose);
  void DropObject();

  Collider& collider_;
  btDiscreteDynamicsWorld& world_;
  PhysicsProxy proxy_;
  BodyRecord* owner_ = nullptr;
  bool trigger_ = false;
  bool moving_ = false;
  ColliderShape shape_;
  Placement local_;  // in the owner's frame, while in its compound
  Placement pose_;   // in the world, while it has an object of its own
  // What the last sync saw.
  bool synced_ = false;
  std::uint64_t seenWorldVersion_ = 0;
  std::uint64_t seenBodiesVersion_ = 0;
  glm::vec3 seenCentre_{0.0f};
  glm::vec3 seenScale_{1.0f};  // stands while the world version does
  std::unique_ptr<btConvexShape> bulletShape_;
  std::unique_ptr<btRigidBody> object_;
};
