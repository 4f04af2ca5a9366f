#pragma once
// The sphere cast of the physics world: what a sphere meets when swept along a line, every collider
// once, nearest first. Colliders it overlaps where it starts count at distance 0, as Bullet's sweep
// alone would miss them. Physics code only: it includes Bullet.
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <glm/glm.hpp>

#include <vector>

class SphereSweep {
public:
  SphereSweep(LayerMask layerMask, QueryTriggers triggers) : layerMask_(layerMask), triggers_(triggers) {}

  std::vector<SphereCastHit> Run(btCollisionWorld& world, const glm::vec3& origin, float radius,
                                 const glm::vec3& direction, float maxDistance) const;

private:
  bool Accepts(const Collider* collider) const;
  // Whether a Bullet object holds an accepted collider at all: a rigid body's counts when one of its
  // colliders is accepted (its hits are then sorted out child by child). A probe that starts inside
  // an animal's body skips it so before Bullet does any work on the pair.
  bool MayAccept(const btBroadphaseProxy& proxy) const;
  static void Keep(std::vector<SphereCastHit>& hits, const SphereCastHit& hit);

  struct OverlapCallback;
  struct SweepCallback;

  LayerMask layerMask_;
  QueryTriggers triggers_;
};
