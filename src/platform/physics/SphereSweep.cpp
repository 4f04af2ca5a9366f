/*
 * Finds the colliders a moving sphere meets by asking Bullet twice and merging the answers. Run
 * first tests the sphere where it starts, which gives hits at distance 0, then sweeps it to the
 * end point. Both callbacks filter in two stages, MayAccept for a whole Bullet object and Accepts
 * for the single collider behind a result, and both store through Keep into the one list that Run
 * sorts at the end.
 */
#include "platform/physics/SphereSweep.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsProxy.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace {

// Floor for the cast radius, so that a radius of zero or less still gives Bullet a sphere with
// some size.
constexpr float kSmallest = 1e-4f;

}  // namespace

struct SphereSweep::OverlapCallback : btCollisionWorld::ContactResultCallback {
  OverlapCallback(const SphereSweep& sweep, const btCollisionObject& probe, std::vector<SphereCastHit>& hits)
      : sweep(sweep), probe(probe), hits(hits) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return sweep.MayAccept(*proxy); }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                           const btCollisionObjectWrapper* wrap1, int, int index1) override {
    // A positive distance is a gap between the surfaces, so only touching or overlapping points
    // count.
    if (point.getDistance() > 0.0f) return 0;
    // The probe can be on either side of the pair. It has no proxy in its user pointer, so only
    // the other object may be passed to PhysicsProxy::Of, and the child index and contact point
    // must come from that same side.
    const bool probeFirst = wrap0->getCollisionObject() == &probe;
    const btCollisionObject& other = *(probeFirst ? wrap1 : wrap0)->getCollisionObject();
    Collider* collider = PhysicsProxy::Of(other).ColliderAt(probeFirst ? index1 : index0);
    if (!sweep.Accepts(collider)) return 0;
    const btVector3& onOther = probeFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
    Keep(hits, {collider, &collider->Object(), ToGlm(onOther), 0.0f});
    return 0;
  }

  const SphereSweep& sweep;
  const btCollisionObject& probe;
  std::vector<SphereCastHit>& hits;
};

struct SphereSweep::SweepCallback : btCollisionWorld::ConvexResultCallback {
  SweepCallback(const SphereSweep& sweep, float maxDistance, std::vector<SphereCastHit>& hits)
      : sweep(sweep), maxDistance(maxDistance), hits(hits) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return sweep.MayAccept(*proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    // A compound child names its index here; a plain object has no shape info.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = PhysicsProxy::Of(*result.m_hitCollisionObject).ColliderAt(child);
    // Despite its name, the hit point is in world space here. The fraction covers the whole sweep:
    // 0.25 of a maxDistance of 8 is a distance of 2.
    if (sweep.Accepts(collider))
      Keep(hits, {collider, &collider->Object(), ToGlm(result.m_hitPointLocal), result.m_hitFraction * maxDistance});
    // Leaving the closest fraction at 1 keeps every farther object in the sweep.
    return m_closestHitFraction;
  }

  const SphereSweep& sweep;
  float maxDistance;
  std::vector<SphereCastHit>& hits;
};

std::vector<SphereCastHit> SphereSweep::Run(btCollisionWorld& world, const glm::vec3& origin, float radius,
                                            const glm::vec3& direction, float maxDistance) const {
  std::vector<SphereCastHit> hits;
  btSphereShape sphere(std::max(radius, kSmallest));
  const btTransform start = ToBullet(origin, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(start);
  OverlapCallback overlaps(*this, probe, hits);
  world.contactTest(&probe, overlaps);

  const float length = glm::length(direction);
  // Without a length to travel or a direction, only the starting overlaps are returned, and the
  // division by `length` is avoided. The direction need not be unit: (0, 0, 2) with a maxDistance
  // of 5 ends 5 units along z.
  if (maxDistance > 0.0f && length > 0.0f) {
    const glm::vec3 end = origin + direction / length * maxDistance;
    SweepCallback sweep(*this, maxDistance, hits);
    world.convexSweepTest(&sphere, start, ToBullet(end, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), sweep);
  }
  // Most casts meet one thing or none; a stable sort would ask for a buffer all the same.
  if (hits.size() > 1)
    std::stable_sort(hits.begin(), hits.end(),
                     [](const SphereCastHit& a, const SphereCastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool SphereSweep::Accepts(const Collider* collider) const {
  return collider && layerMask_.Contains(collider->Object().layer) &&
         (triggers_ == QueryTriggers::Collide || !collider->isTrigger);
}

bool SphereSweep::MayAccept(const btBroadphaseProxy& proxy) const {
  const PhysicsProxy& target = PhysicsProxy::Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
  // A proxy without a body has a single collider, so the child index is not used.
  if (!target.body) return Accepts(target.ColliderAt(-1));
  const std::vector<Collider*>& colliders = target.body->Colliders();
  return std::any_of(colliders.begin(), colliders.end(), [&](const Collider* collider) { return Accepts(collider); });
}

// Keeps one hit per collider, the nearest. An overlap stored at distance 0 is never replaced by a
// later sweep hit on the same collider, and on equal distances the first stays.
void SphereSweep::Keep(std::vector<SphereCastHit>& hits, const SphereCastHit& hit) {
  const auto same =
      std::find_if(hits.begin(), hits.end(), [&](const SphereCastHit& kept) { return kept.collider == hit.collider; });
  if (same == hits.end())
    hits.push_back(hit);
  else if (hit.distance < same->distance)
    *same = hit;
}
