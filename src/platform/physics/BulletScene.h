#pragma once
// The Bullet side of the physics world: Bullet's world, the records of the active rigid bodies and
// colliders, and the contact tracking. Physics code only: it includes Bullet.
#include "platform/physics/BodyRecord.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsBegin.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SharedBoundsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class Collider;
class RigidBody;
class SceneObject;

class BulletScene {
public:
  BulletScene();
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  glm::vec3 gravity = PhysicsWorld::kDefaultGravity;

  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);

  // One step of `seconds`; returns the pairs that began to touch in it.
  std::vector<PhysicsBegin> Step(float seconds);
  // The hits of each cast, in the casts' order, all against one sync of the scene.
  std::vector<std::vector<SphereCastHit>> SphereCasts(std::span<const SphereCast> casts);

private:
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
  };

  // Bullet's pools of contact records, sized for a race's world rather than Bullet's thousands (each
  // world would fill megabytes it never uses); past them Bullet takes memory from the heap.
  static btDefaultCollisionConstructionInfo PoolSizes();
  // Brings Bullet up to date with the scene: who moves with whom, shapes, settings, poses. A collider
  // moved by its transform is re-bounded as its move is taken in, once for the step and the queries
  // (SharedBoundsWorld); a step refreshes the bounds of the bodies physics moves, and a query needs
  // theirs at once (`Bounds::Now`).
  // A query brings in only the colliders and rigid bodies on the layers it looks for: what the others
  // are now cannot change what it meets (a body's hits are told apart collider by collider), and the
  // next step brings them in.
  void Sync(Bounds bounds, LayerMask layers = LayerMask::Everything());
  BodyRecord* OwnerOf(const SceneObject& object) const;

  // Bullet's world last, so that it goes first.
  PairFilter filter_;
  btDefaultCollisionConfiguration configuration_{PoolSizes()};
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  SharedBoundsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

  // Kept in the order they came, so that Bullet sees the same world the same way every run.
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::unordered_map<const SceneObject*, BodyRecord*> bodyOfObject_;
  // Goes up whenever a rigid body comes or goes, which may change what a collider moves with.
  std::uint64_t bodiesVersion_ = 0;
  ContactTracker contacts_;
};
