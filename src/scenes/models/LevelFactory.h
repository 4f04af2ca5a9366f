#pragma once
// Expands a level recipe into its level object, built inactive so that only the level the race
// activates registers its controller and starts its obstacles. A level can also be made in two
// steps, its empty object first and its content when it is about to run, so that a race scene keeps
// all 20 level objects but builds only the one it plays:
//
//   Level_NN            LevelController (paths, opponent speed, random speed and stops)
//   ├─ SavePoints       one per obstacle for each path (LevelPaths.h)
//   ├─ PlayerPath       left lane: waypoints, WayPointContainer, CheckPointsHandler
//   ├─ AiPath           right lane: waypoints, WayPointContainer, CheckPointsHandler_AI
//   ├─ Track            ground pieces tagged "Ground" (TrackGround.h)
//   ├─ Bridges          Bridge_NN, plank bridges drawn over the ground pieces along them (TrackBridge.h)
//   ├─ Water
//   ├─ Obstacles        Obstacle_NN_kind, moving parts on the "Obstacle" layer (obstacles/)
//   ├─ Zones            camera and default-view zones, "ChangeRot", "InAir" (TrackTriggers.h)
//   ├─ StartingGate, FinishLine (StartAndFinish.h)
//   └─ Theme            scenery (ThemeScenery.h)
#include "scenes/content/LevelRecipe.h"

class Engine;
class SceneObject;

class LevelFactory {
public:
  // `levelNumber` counts from 1 and names the level; under `parent`, or a root when it is null.
  static SceneObject* BuildLevel(Engine& engine, const LevelRecipe& recipe, int levelNumber,
                                 SceneObject* parent = nullptr);
  // The level object alone: inactive, empty, named for its number.
  static SceneObject* BuildShell(Engine& engine, int levelNumber, SceneObject* parent = nullptr);
  // Everything under and on a level object made by `BuildShell`; the object must still be inactive.
  static void BuildContent(SceneObject& level, const LevelRecipe& recipe, int levelNumber);
};
