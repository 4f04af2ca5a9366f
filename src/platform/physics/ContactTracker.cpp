/*
 * Turns Bullet's manifolds into a list of new touches. A first pass merges all contact points into
 * one entry per pair of colliders; a second compares the entries with the pairs in touch after the
 * previous call and returns those that have just begun. The comparison rests on the set the last
 * call left behind.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsProxy.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

std::vector<PhysicsBegin> ContactTracker::Update(btDispatcher& dispatcher) {
  // Every pair with a manifold point this step, touching or not, in the order Bullet holds them.
  std::vector<PhysicsBegin>& seen = seen_;
  std::unordered_map<Pair, std::size_t, PairHash>& indexOf = indexOf_;
  seen.clear();
  indexOf.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    if (manifold.getNumContacts() == 0) continue;
    const PhysicsProxy& proxy0 = PhysicsProxy::Of(*manifold.getBody0());
    const PhysicsProxy& proxy1 = PhysicsProxy::Of(*manifold.getBody1());
    for (int c = 0; c < manifold.getNumContacts(); ++c) {
      const btManifoldPoint& point = manifold.getContactPoint(c);
      Collider* collider0 = proxy0.ColliderAt(point.m_index0);
      Collider* collider1 = proxy1.ColliderAt(point.m_index1);
      if (!collider0 || !collider1) continue;
      // The key orders the two pointers, so a pair met again with its bodies swapped finds the
      // same entry. An index stays right while `seen` grows; a pointer into it would not.
      const auto [entry, added] = indexOf.try_emplace(Key(collider0, collider1), seen.size());
      if (added) {
        PhysicsBegin begin;
        begin.a = {collider0, proxy0.OwnerComponent()};
        begin.b = {collider1, proxy1.OwnerComponent()};
        begin.trigger = proxy0.IsTrigger() || proxy1.IsTrigger();
        seen.push_back(std::move(begin));
      }
      // A point still apart leaves the entry without contacts, which is enough to keep an old pair
      // in touch below.
      if (point.getDistance() > 0.0f) continue;
      PhysicsBegin& begin = seen[entry->second];
      // Bullet's normal points from body 1 towards body 0; the begin speaks for side a.
      const bool zeroIsA = begin.a.collider == collider0;
      const glm::vec3 normal = ToGlm(point.m_normalWorldOnB) * (zeroIsA ? 1.0f : -1.0f);
      const btVector3 middle = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
      if (begin.contacts.empty()) {
        const glm::vec3 v0 = proxy0.VelocityAt(middle) - proxy1.VelocityAt(middle);
        begin.relativeVelocity = zeroIsA ? v0 : -v0;
      }
      begin.contacts.push_back({ToGlm(middle), normal, point.getDistance()});
    }
  }

  std::vector<PhysicsBegin> begins;
  std::unordered_set<Pair, PairHash>& inTouch = stillInTouch_;
  inTouch.clear();
  for (PhysicsBegin& pair : seen) {
    const Pair key = Key(pair.a.collider, pair.b.collider);
    // Distances of -0.01, 0.01 and -0.01 over three steps give one begin, at the first.
    if (inTouch_.contains(key)) {
      inTouch.insert(key);
    } else if (!pair.contacts.empty()) {
      inTouch.insert(key);
      begins.push_back(std::move(pair));
    }
  }
  // Pairs without a point this step drop out here and may begin again later.
  inTouch_.swap(inTouch);
  return begins;
}

// Without this, a new collider at the same address could pass for one already in touch.
void ContactTracker::Forget(const Collider& collider) {
  std::erase_if(inTouch_, [&](const Pair& pair) { return pair.first == &collider || pair.second == &collider; });
}
