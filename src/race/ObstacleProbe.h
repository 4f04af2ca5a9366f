#pragma once
// The sphere the opponent sweeps ahead of itself to find obstacles, shared with the diagnostic probe.
// A probe component carries the fields `origin`, `direction`, `sphereRadius`, `maxDistance`,
// `layermask`, `currentHitObject` and `currentHitDistance`; a sweep fills them in and hands back the
// hits, nearest first, for the component to act on.
#include "platform/object/Engine.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

#include <vector>

class ObstacleProbe {
public:
  // The probe's mask is built from the layer's name, but whether to halt is decided by its number:
  // the two must agree in the layer set-up.
  static constexpr int kObstacleLayer = 11;

  template <class Probe>
  static std::vector<SphereCastHit> Sweep(Probe& probe);
};

template <class Probe>
std::vector<SphereCastHit> ObstacleProbe::Sweep(Probe& probe) {
  const SceneObject& self = probe.Object();
  probe.origin = self.Position();
  probe.direction = self.Forward();
  probe.currentHitObject.clear();
  probe.currentHitDistance = probe.maxDistance;
  std::vector<SphereCastHit> hits = probe.GetEngine().template Facility<PhysicsWorld>().SphereCastAll(
      probe.origin, probe.sphereRadius, probe.direction, probe.maxDistance, probe.layermask);
  for (const SphereCastHit& hit : hits) {
    probe.currentHitObject.push_back(hit.object);
    probe.currentHitDistance = hit.distance;
  }
  return hits;
}
