/*
 * Hangs a rod and bob under one pivot that carries both the controller and the pendulum motion, so
 * they swing as a single piece.
 */
#include "scenes/models/obstacles/PendulumObstacle.h"

#include "platform/object/SceneObject.h"
#include "scenes/models/obstacles/ObstacleParts.h"

void PendulumObstacle::Build(SceneObject& root, const TrackModule& module) {
  ObstacleParts::Gantry(root, kPivotHeight + 0.2f);
  SceneObject& pivot = ObstacleParts::Mover(root, "Pivot", {0.0f, kPivotHeight, 0.0f},
                                            ObstacleController::obstacleType::pendulam, module);
  auto* swing = pivot.AddComponent<RotateObject>();
  swing->r_type = RotateObject::Typee::Pendulum;
  swing->axis = RotateObject::RotationAxis::Z;
  swing->pendulum_dist = module.swing;
  // The period covers there and back, so this takes half: 3 s gives 1.5 s.
  swing->pendumum_time = 0.5f * module.period;
  // The controller switches it on when the obstacle starts; its first frame starts the swing.
  swing->SetEnabled(false);
  ObstacleParts::Rod(pivot, "Rod", {0.0f, -0.5f * kRodLength, 0.0f}, 0.25f, kRodLength, ObstacleParts::kSteel);
  // Centre 5.3 + 0.9 = 6.2 below the pivot, leaving the underside 0.1 above the ground.
  ObstacleParts::Ball(pivot, "Bob", {0.0f, -kRodLength - 0.5f * kBobDiameter, 0.0f}, kBobDiameter,
                      ObstacleParts::kHazard);
}
