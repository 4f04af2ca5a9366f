#pragma once
// "rotatorLong": a long bar at animal height turning about a pillar beside the track, one turn every
// `period` seconds. Half of each turn it sweeps across both lanes; the other half it points away.
#include "scenes/content/LevelRecipe.h"

class SceneObject;

class RotatorLongObstacle {
public:
  static constexpr float kHeight = 0.9f;
  static constexpr float kPillarX = 5.3f;
  static constexpr float kPillarRadius = 0.4f;
  // Reaches past the far lane.
  static constexpr float kBarLength = 8.3f;

  static void Build(SceneObject& root, const TrackModule& module);
};
