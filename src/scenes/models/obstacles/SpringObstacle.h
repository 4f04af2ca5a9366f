#pragma once
// "spring": a ram in a housing beside the track that punches out across both lanes, stays out `hold`
// seconds and draws back, once every `period` seconds. Drawn back it is inside its housing, off the
// track and out of the opponent's probe.
#include "scenes/content/LevelRecipe.h"

class SceneObject;

class SpringObstacle {
public:
  static constexpr float kHousingInnerX = 4.6f;
  static constexpr float kRamLength = 7.9f;
  static constexpr float kHeight = 0.85f;

  static void Build(SceneObject& root, const TrackModule& module);
};
