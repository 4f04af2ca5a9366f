#pragma once
// "pendulam": a heavy bob on a rod, hung from a gantry over the track and swinging across it, through
// both lanes, `swing` degrees to each side; one cycle (there and back) takes `period` seconds.
#include "scenes/content/LevelRecipe.h"

class SceneObject;

class PendulumObstacle {
public:
  static constexpr float kPivotHeight = 7.2f;
  static constexpr float kRodLength = 5.3f;
  // The bob's centre hangs 1 m above the ground, in the middle of the animals' height.
  static constexpr float kBobDiameter = 1.8f;

  static void Build(SceneObject& root, const TrackModule& module);
};
