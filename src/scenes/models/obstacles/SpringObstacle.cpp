/*
 * Slides a ram along X with a looping clip, from inside a fixed housing to across the track and
 * back. The side's sign mirrors every X position, so one set of sums serves both sides.
 */
#include "scenes/models/obstacles/SpringObstacle.h"

#include "platform/object/SceneObject.h"
#include "scenes/models/PrimitivePart.h"
#include "scenes/models/obstacles/ObstacleParts.h"
#include "scenes/models/obstacles/ObstacleTiming.h"
#include "scenes/models/obstacles/StrikeCycle.h"

namespace {

constexpr float kRamHeight = 1.4f;
constexpr float kRamDepth = 2.0f;

}  // namespace

void SpringObstacle::Build(SceneObject& root, const TrackModule& module) {
  const float side = module.side == TrackSide::left ? -1.0f : 1.0f;
  // On the right the centre rests at 4.6 + 0.05 + 3.95 = 8.6, its front 0.05 inside the housing's
  // mouth; punched, it moves to 0.7 and the front reaches -3.25.
  const float drawnBack = side * (kHousingInnerX + 0.05f + 0.5f * kRamLength);
  const float punched = drawnBack - side * kRamLength;
  const StrikeCycle cycle(module, ObstacleTiming::kSpringPunchSeconds, ObstacleTiming::kSpringRetractSeconds);
  AnimationClip clip("punch", module.period, WrapMode::Loop);
  clip.SetCurve("Ram", AnimatedProperty::PositionX, cycle.Keys(drawnBack, punched));

  PrimitivePart::Mesh(root, "Housing", PrimitiveMesh::Box,
                      {side * (kHousingInnerX + 0.55f * kRamLength), kHeight, 0.0f}, {1.1f * kRamLength, 1.9f, 2.5f},
                      ObstacleParts::kFrame);
  SceneObject& mover = ObstacleParts::Animated(root, "Spring", {0.0f, kHeight, 0.0f}, std::move(clip),
                                               ObstacleController::obstacleType::none, module);
  // Must keep the name the curve uses, and starts at the curve's first value.
  SceneObject& ram = PrimitivePart::Pivot(mover, "Ram", {drawnBack, 0.0f, 0.0f});
  ObstacleParts::Box(ram, "Block", glm::vec3(0.0f), {kRamLength, kRamHeight, kRamDepth}, ObstacleParts::kSteel);
  // Flush with the block's track end.
  PrimitivePart::Mesh(ram, "Face", PrimitiveMesh::Box, {-side * (0.5f * kRamLength - 0.1f), 0.0f, 0.0f},
                      {0.2f, kRamHeight + 0.1f, kRamDepth + 0.1f}, ObstacleParts::kWarning);
}
