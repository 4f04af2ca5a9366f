#pragma once
// "rotator": an arm at animal height turning about a hub in the middle of the track, one turn every
// `period` seconds; it sweeps the two lanes in turn. The arm starts from the hub's edge, so while it
// sweeps one lane the other lane's animal can cross.
#include "scenes/content/LevelRecipe.h"

class SceneObject;

class RotatorObstacle {
public:
  static constexpr float kHeight = 0.9f;
  static constexpr float kHubRadius = 0.3f;
  static constexpr float kArmLength = 3.3f;

  static void Build(SceneObject& root, const TrackModule& module);
};
