#pragma once
// Builds the obstacle of one obstacle module, standing on the track and facing along it.
#include "scenes/content/LevelRecipe.h"
#include "scenes/models/TrackLayout.h"

class SceneObject;

class ObstacleFactory {
public:
  // Under `parent`, named like "Obstacle_03_hammer" (`number` counts the level's obstacles from 1).
  static SceneObject& Build(SceneObject& parent, const TrackModule& module, const TrackPose& pose, int number);
};
