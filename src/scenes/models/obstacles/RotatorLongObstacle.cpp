/*
 * Stands a pillar beside the track and spins a bar about it, mirroring position, direction and bar
 * by one sign.
 */
#include "scenes/models/obstacles/RotatorLongObstacle.h"

#include "platform/object/SceneObject.h"
#include "scenes/models/obstacles/ObstacleParts.h"

void RotatorLongObstacle::Build(SceneObject& root, const TrackModule& module) {
  const float side = module.side == TrackSide::left ? -1.0f : 1.0f;
  const float pillarX = side * kPillarX;
  ObstacleParts::Post(root, pillarX, kHeight + 0.4f, 2.0f * kPillarRadius);
  // The speed takes the sign too, so a left bar mirrors a right one; on the right its tip reaches
  // x = 5.3 - 8.7 = -3.4.
  SceneObject& rotor =
      ObstacleParts::Spinner(root, {pillarX, kHeight, 0.0f}, RotateObject::RotationAxis::Y,
                             side * 360.0f / module.period, ObstacleController::obstacleType::rotator, module);
  // Pointing away from the track until it starts.
  ObstacleParts::Box(rotor, "Bar", {side * (kPillarRadius + 0.5f * kBarLength), 0.0f, 0.0f}, {kBarLength, 0.4f, 0.4f},
                     ObstacleParts::kHazard);
}
