/*
 * Runs the shared obstacle sweep from its own object and logs each hit; the verdict compares the
 * hit object's layer number with the probe's constant, while the logged mask takes no part in it.
 */
#include "race/SphereCastAllExample.h"

#include "platform/object/SceneObject.h"
#include "race/ObstacleProbe.h"

#include <spdlog/spdlog.h>

void SphereCastAllExample::OnFrame() {
  const std::vector<SphereCastHit> hits = ObstacleProbe::Sweep(*this);
  spdlog::debug("probe '{}': obstacle layer mask {:#x}", Object().name, LayerMask::GetMask({"Obstacle"}).value);
  for (const SphereCastHit& hit : hits) {
    const bool halts = hit.object->layer == ObstacleProbe::kObstacleLayer;
    spdlog::debug("probe '{}': hit '{}' on layer {} at {}: the opponent would {}", Object().name, hit.object->name,
                  hit.object->layer, hit.distance, halts ? "halt" : "run on");
  }
}
