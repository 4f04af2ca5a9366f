#pragma once
// "chain": a chain of balls hung from a gantry, swinging across the track `swing` degrees to each side
// once every `period` seconds; each link lags a little behind the one above, so the chain whips.
#include "scenes/content/LevelRecipe.h"

class SceneObject;

class ChainObstacle {
public:
  static constexpr float kPivotHeight = 7.2f;
  static constexpr int kLinks = 6;
  static constexpr float kLinkLength = 1.03f;
  static constexpr float kBallDiameter = 0.9f;

  static void Build(SceneObject& root, const TrackModule& module);
};
