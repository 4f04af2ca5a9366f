#pragma once
// "rotatingPendulam": `arms` weighted arms turning full circles about a hub on a gantry, in the plane
// across the track, one turn every `period` seconds. Low in each turn a ball sweeps through a lane.
#include "scenes/content/LevelRecipe.h"

class SceneObject;

class RotatingPendulumObstacle {
public:
  static constexpr float kHubHeight = 4.2f;
  static constexpr float kRodLength = 2.6f;
  // At the bottom of its circle the ball just clears the ground, between the lanes.
  static constexpr float kBallDiameter = 1.4f;

  static void Build(SceneObject& root, const TrackModule& module);
};
