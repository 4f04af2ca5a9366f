/*
 * Creates an obstacle's root object, puts it on the track and hands it to the builder for the
 * module's kind. The builders work in the root's own space, so none of them needs the track pose.
 */
#include "scenes/obstacles/ObstacleFactory.h"

#include "platform/object/Engine.h"
#include "scenes/RecipeNames.h"
#include "scenes/obstacles/ChainObstacle.h"
#include "scenes/obstacles/HammerObstacle.h"
#include "scenes/obstacles/PendulumObstacle.h"
#include "scenes/obstacles/RotatingPendulumObstacle.h"
#include "scenes/obstacles/RotatorLongObstacle.h"
#include "scenes/obstacles/RotatorObstacle.h"
#include "scenes/obstacles/SpikerObstacle.h"
#include "scenes/obstacles/SpringObstacle.h"

#include <spdlog/fmt/fmt.h>

SceneObject& ObstacleFactory::Build(SceneObject& parent, const TrackModule& module, const TrackPose& pose, int number) {
  const std::string name = fmt::format("Obstacle_{:02}_{}", number, RecipeNames::Name(module.kind));
  SceneObject& root = *parent.GetEngine().CreateObject(name, &parent);
  root.SetPosition(pose.position);
  // Only the heading is applied, so the root stays upright whatever the pitch of the pose's
  // forward vector.
  root.SetEulerAngles({0.0f, pose.headingDegrees, 0.0f});
  // There is no default case: a kind added to the enum but not here would give a named root with
  // nothing under it.
  switch (module.kind) {
    case ModuleKind::pendulam: PendulumObstacle::Build(root, module); break;
    case ModuleKind::rotator: RotatorObstacle::Build(root, module); break;
    case ModuleKind::spiker_1: SpikerObstacle::Build(root, module); break;
    case ModuleKind::hammer: HammerObstacle::Build(root, module); break;
    case ModuleKind::rotatingPendulam: RotatingPendulumObstacle::Build(root, module); break;
    case ModuleKind::spring: SpringObstacle::Build(root, module); break;
    case ModuleKind::rotatorLong: RotatorLongObstacle::Build(root, module); break;
    case ModuleKind::chain: ChainObstacle::Build(root, module); break;
    // Track pieces have no obstacle to build. Passing one in still creates and returns an empty
    // root.
    case ModuleKind::straight:
    case ModuleKind::curve:
    case ModuleKind::gap:
    case ModuleKind::bridge: break;
  }
  return root;
}
