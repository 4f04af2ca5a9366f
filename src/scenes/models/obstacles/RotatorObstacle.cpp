/*
 * Puts a fixed hub on the centre line and spins a one-sided arm about it.
 */
#include "scenes/models/obstacles/RotatorObstacle.h"

#include "platform/object/SceneObject.h"
#include "scenes/models/PrimitivePart.h"
#include "scenes/models/obstacles/ObstacleParts.h"

void RotatorObstacle::Build(SceneObject& root, const TrackModule& module) {
  // Centred at half its height so that it stands on the ground, its top at 1.2.
  PrimitivePart::Mesh(root, "Hub", PrimitiveMesh::Cylinder, {0.0f, 0.5f * (kHeight + 0.3f), 0.0f},
                      {2.0f * kHubRadius, kHeight + 0.3f, 2.0f * kHubRadius}, ObstacleParts::kFrame);
  SceneObject& rotor =
      ObstacleParts::Spinner(root, {0.0f, kHeight, 0.0f}, RotateObject::RotationAxis::Y, 360.0f / module.period,
                             ObstacleController::obstacleType::rotator, module);
  // Until it starts, the arm points along the track between the lanes.
  rotor.SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
  // Runs from 0.3 to 3.6 out from the axis, with nothing on the opposite side.
  ObstacleParts::Box(rotor, "Arm", {kHubRadius + 0.5f * kArmLength, 0.0f, 0.0f}, {kArmLength, 0.35f, 0.35f},
                     ObstacleParts::kHazard);
}
