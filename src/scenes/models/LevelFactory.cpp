/*
 * Assembles a playable level from a recipe in two steps, an inactive shell and then its content.
 * BuildContent derives one TrackLayout and one palette from the recipe and hands them to the
 * builders, so paths, ground, obstacles and triggers agree on where the track runs. The controller
 * comes last and links the two paths made at the start.
 */
#include "scenes/models/LevelFactory.h"

#include "platform/object/Engine.h"
#include "race/LevelController.h"
#include "scenes/models/LevelPaths.h"
#include "scenes/models/PrimitivePart.h"
#include "scenes/models/StartAndFinish.h"
#include "scenes/models/ThemeScenery.h"
#include "scenes/models/TrackGround.h"
#include "scenes/models/TrackLayout.h"
#include "scenes/models/TrackTriggers.h"
#include "scenes/models/obstacles/ObstacleFactory.h"

#include <spdlog/fmt/fmt.h>

SceneObject* LevelFactory::BuildLevel(Engine& engine, const LevelRecipe& recipe, int levelNumber, SceneObject* parent) {
  SceneObject* level = BuildShell(engine, levelNumber, parent);
  BuildContent(*level, recipe, levelNumber);
  return level;
}

SceneObject* LevelFactory::BuildShell(Engine& engine, int levelNumber, SceneObject* parent) {
  // The number is padded to two digits, so level 7 becomes "Level_07". The final false creates the
  // object inactive.
  return engine.CreateObject(fmt::format("Level_{:02}", levelNumber), parent, false);
}

void LevelFactory::BuildContent(SceneObject& level, const LevelRecipe& recipe, int levelNumber) {
  const TrackLayout layout(recipe);
  const ThemePalette& palette = ThemePalette::Of(recipe.theme);

  const LevelPaths::Built paths = LevelPaths::Build(level, layout);
  TrackGround::Build(level, layout, palette);
  SceneObject& obstacles = PrimitivePart::Pivot(level, "Obstacles", glm::vec3(0.0f));
  // Raised before each use, so obstacles are numbered from 1 in layout order.
  int number = 0;
  for (const TrackLayout::Obstacle& obstacle : layout.Obstacles())
    ObstacleFactory::Build(obstacles, recipe.modules[static_cast<std::size_t>(obstacle.module)],
                           layout.PoseAt(obstacle.centre), ++number);
  TrackTriggers::Build(level, layout);
  StartAndFinish::BuildGate(level, layout);
  StartAndFinish::BuildFinishLine(level, layout, palette);
  ThemeScenery::Build(level, layout, palette, levelNumber);

  // The level is still inactive here, so the controller has its paths and speeds in place before
  // activation registers it.
  auto* controller = level.AddComponent<LevelController>();
  controller->pathManager = paths.player;
  controller->ai_pathManager = paths.opponent;
  controller->aiSpeed = recipe.aiSpeed;
  controller->randomAiSpeed = recipe.randomAiSpeed;
  controller->randomAiStop = recipe.randomAiStop;
}
