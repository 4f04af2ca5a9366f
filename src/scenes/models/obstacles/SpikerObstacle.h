#pragma once
// "spiker_1": a bed of spikes under the track that shoots up through both lanes, stays up `hold`
// seconds and sinks back, once every `period` seconds. Sunk, it is deep enough that the opponent's probe
// does not see it.
#include "scenes/content/LevelRecipe.h"

class SceneObject;

class SpikerObstacle {
public:
  static constexpr float kSunk = -3.95f;
  static constexpr float kSpikeHeight = 1.5f;
  static constexpr float kBedWidth = 8.4f;
  static constexpr float kBedDepth = 2.4f;

  static void Build(SceneObject& root, const TrackModule& module);
};
