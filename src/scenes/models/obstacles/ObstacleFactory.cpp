/*
 * Creates an obstacle's root object at a given pose and lets the builder for its kind fill it. The
 * root is named, placed and turned first; builders such as ChainObstacle and HammerObstacle then
 * place their parts in its frame, with X across the track and Z along it.
 */
#include "scenes/models/obstacles/ObstacleFactory.h"

#include "platform/object/Engine.h"
#include "scenes/content/RecipeNames.h"
#include "scenes/models/obstacles/ChainObstacle.h"
#include "scenes/models/obstacles/HammerObstacle.h"
#include "scenes/models/obstacles/PendulumObstacle.h"
#include "scenes/models/obstacles/RotatingPendulumObstacle.h"
#include "scenes/models/obstacles/RotatorLongObstacle.h"
#include "scenes/models/obstacles/RotatorObstacle.h"
#include "scenes/models/obstacles/SpikerObstacle.h"
#include "scenes/models/obstacles/SpringObstacle.h"

#include <spdlog/fmt/fmt.h>

SceneObject& ObstacleFactory::Build(SceneObject& parent, const TrackModule& module, const TrackPose& pose, int number) {
  const std::string name = fmt::format("Obstacle_{:02}_{}", number, RecipeNames::Name(module.kind));
  SceneObject& root = *parent.GetEngine().CreateObject(name, &parent);
  root.SetPosition(pose.position);
  // Only the heading is taken, so the obstacle stays upright whatever the pitch of pose.forward.
  root.SetEulerAngles({0.0f, pose.headingDegrees, 0.0f});
  switch (module.kind) {
    case ModuleKind::pendulam: PendulumObstacle::Build(root, module); break;
    case ModuleKind::rotator: RotatorObstacle::Build(root, module); break;
    case ModuleKind::spiker_1: SpikerObstacle::Build(root, module); break;
    case ModuleKind::hammer: HammerObstacle::Build(root, module); break;
    case ModuleKind::rotatingPendulam: RotatingPendulumObstacle::Build(root, module); break;
    case ModuleKind::spring: SpringObstacle::Build(root, module); break;
    case ModuleKind::rotatorLong: RotatorLongObstacle::Build(root, module); break;
    case ModuleKind::chain: ChainObstacle::Build(root, module); break;
    // These kinds build nothing, so the caller gets back an empty root. Listing them instead of
    // using a default lets the compiler warn about a kind without a case.
    case ModuleKind::straight:
    case ModuleKind::curve:
    case ModuleKind::gap:
    case ModuleKind::bridge: break;
  }
  return root;
}
