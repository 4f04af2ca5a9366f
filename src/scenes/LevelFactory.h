#pragma once
// Expands a level recipe into its level object, built inactive so that only the level the race
// activates registers its controller and starts its obstacles:
//
//   Level_NN            LevelController (paths, opponent speed, random speed and stops)
//   ├─ SavePoints       one per obstacle for each path (LevelPaths.h)
//   ├─ PlayerPath       left lane: waypoints, WayPointContainer, CheckPointsHandler
//   ├─ AiPath           right lane: waypoints, WayPointContainer, CheckPointsHandler_AI
//   ├─ Track            ground pieces tagged "Ground" (TrackGround.h)
//   ├─ Water
//   ├─ Obstacles        Obstacle_NN_kind, moving parts on the "Obstacle" layer (obstacles/)
//   ├─ Zones            camera and default-view zones, "ChangeRot", "InAir" (TrackTriggers.h)
//   ├─ StartingGate, FinishLine (StartAndFinish.h)
//   └─ Theme            scenery (ThemeScenery.h)
#include "scenes/LevelRecipe.h"

#include <vector>

class Engine;
class LevelCatalog;
class SceneObject;

class LevelFactory {
public:
  // `levelNumber` counts from 1 and names the level; under `parent`, or a root when it is null.
  static SceneObject* BuildLevel(Engine& engine, const LevelRecipe& recipe, int levelNumber,
                                 SceneObject* parent = nullptr);
  // Every level of the catalogue, level n at entry n - 1 (as the race controller's `allLevels`).
  static std::vector<SceneObject*> BuildLevels(Engine& engine, const LevelCatalog& catalog,
                                               SceneObject* parent = nullptr);
};
