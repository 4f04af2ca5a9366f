/*
 * Hangs the arms from one spinning rotor, each under a pivot of its own, so a single rotation
 * carries them all.
 */
#include "scenes/models/obstacles/RotatingPendulumObstacle.h"

#include "platform/object/SceneObject.h"
#include "scenes/models/PrimitivePart.h"
#include "scenes/models/obstacles/ObstacleParts.h"

#include <string>

void RotatingPendulumObstacle::Build(SceneObject& root, const TrackModule& module) {
  // The beam sits behind the plane the arms turn in.
  ObstacleParts::Gantry(root, kHubHeight + 0.6f, 0.6f);
  // Spans z 0.3 to 0.6, joining the back of the hub to the beam.
  PrimitivePart::Mesh(root, "Axle", PrimitiveMesh::Box, {0.0f, kHubHeight + 0.3f, 0.45f}, {0.3f, 0.9f, 0.3f},
                      ObstacleParts::kFrame);
  SceneObject& rotor =
      ObstacleParts::Spinner(root, {0.0f, kHubHeight, 0.0f}, RotateObject::RotationAxis::Z, 360.0f / module.period,
                             ObstacleController::obstacleType::rotatingPendulam, module);
  PrimitivePart::Mesh(rotor, "Hub", PrimitiveMesh::Sphere, glm::vec3(0.0f), glm::vec3(0.6f), ObstacleParts::kSteel);
  // Spreads the arms evenly: three stand at 0, 120 and 240 degrees.
  for (int i = 0; i < module.arms; ++i) {
    SceneObject& arm =
        PrimitivePart::Pivot(rotor, "Arm" + std::to_string(i), glm::vec3(0.0f),
                             {0.0f, 0.0f, 360.0f * static_cast<float>(i) / static_cast<float>(module.arms)});
    ObstacleParts::Rod(arm, "Rod", {0.0f, -0.2f - 0.5f * kRodLength, 0.0f}, 0.3f, kRodLength, ObstacleParts::kSteel);
    // The ball's far edge lies 0.2 + 2.6 + 1.4 = 4.2 from the hub, exactly kHubHeight, so a longer
    // rod needs a higher hub.
    ObstacleParts::Ball(arm, "Ball", {0.0f, -0.2f - kRodLength - 0.5f * kBallDiameter, 0.0f}, kBallDiameter,
                        ObstacleParts::kHazard);
  }
}
