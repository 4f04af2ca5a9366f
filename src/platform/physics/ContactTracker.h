#pragma once
// Tells, after each step, which pairs of colliders began to touch. A pair begins when one of its
// contact points is at distance 0 or closer and it was not in touch before; it stays in touch while
// Bullet keeps any contact point for it (points live a little beyond touching), so resting contact
// that jitters around distance 0 does not begin again. Bullet keeps a manifold for every pair whose
// bounds overlap, most with no point or only points apart: only the distances tell. Physics code
// only: it includes Bullet.
#include "platform/physics/PhysicsBegin.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Collider;

class ContactTracker {
public:
  // Reads every manifold of the step just taken; the begins come in Bullet's manifold order.
  std::vector<PhysicsBegin> Update(btDispatcher& dispatcher);
  // The collider has left the world: it is no longer in touch with anything.
  void Forget(const Collider& collider);

private:
  struct Pair {
    const Collider* first;
    const Collider* second;
    bool operator==(const Pair&) const = default;
  };
  struct PairHash {
    std::size_t operator()(const Pair& pair) const {
      return std::hash<const void*>()(pair.first) * 31u ^ std::hash<const void*>()(pair.second);
    }
  };
  static Pair Key(const Collider* a, const Collider* b) { return a < b ? Pair{a, b} : Pair{b, a}; }

  std::unordered_set<Pair, PairHash> inTouch_;
  // Working tables of `Update`, kept between steps so that their room is not made anew each step.
  std::vector<PhysicsBegin> seen_;
  std::unordered_map<Pair, std::size_t, PairHash> indexOf_;
  std::unordered_set<Pair, PairHash> stillInTouch_;
};
