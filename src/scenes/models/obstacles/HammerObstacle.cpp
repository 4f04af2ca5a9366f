/*
 * Builds a hammer on a post beside the track and the looping clip that swings its arm. StrikeCycle
 * supplies both the arm's keys and the time of the strike's end, so the motion and the event stay
 * in step. The clip finds the arm by name, so "Arm" must match in both places.
 */
#include "scenes/models/obstacles/HammerObstacle.h"

#include "platform/anim/AnimationController.h"
#include "platform/object/SceneObject.h"
#include "scenes/models/PrimitivePart.h"
#include "scenes/models/obstacles/ObstacleParts.h"
#include "scenes/models/obstacles/ObstacleTiming.h"
#include "scenes/models/obstacles/StrikeCycle.h"

namespace {

constexpr glm::vec3 kHeadSize{1.8f, 1.4f, 2.2f};
// The slam accelerates: a third of the way down in the first half of its time.
const std::vector<Curve::Key> kSlam{{0.5f, 0.3f}};

}  // namespace

void HammerObstacle::Build(SceneObject& root, const TrackModule& module) {
  // Left of the track the handle points right (+X) and lifts by turning positively about Z.
  const float side = module.side == TrackSide::left ? -1.0f : 1.0f;
  // On the left, side is -1 and raised is +100, which turns the handle 10 degrees past upright,
  // away from the track.
  const float raised = -side * kRaisedDegrees;
  const StrikeCycle cycle(module, ObstacleTiming::kHammerSlamSeconds, ObstacleTiming::kHammerRiseSeconds);
  AnimationClip clip("slam", module.period, WrapMode::Loop);
  clip.SetCurve("Arm", AnimatedProperty::EulerZ, cycle.Keys(raised, 0.0f, kSlam));

  ObstacleParts::Post(root, side * kPivotX, kPivotHeight + 0.4f, 1.2f);
  SceneObject& mover = ObstacleParts::Animated(root, "Hammer", {side * kPivotX, kPivotHeight, 0.0f}, std::move(clip),
                                               ObstacleController::obstacleType::hammer, module);
  auto* controller = mover.GetComponent<ObstacleController>();
  mover.GetComponent<AnimationController>()->AddEvent(cycle.StrikeEnd(), &ObstacleController::MakeAlphaOne);

  // On the left this is 7.6 from a pivot at -5, so the head comes down at x = 2.6, where the
  // cracks are placed too.
  const float headX = -side * (kHandleLength - 0.4f);
  // The arm has to start raised: Animated leaves the animation disabled, and at 0 degrees it would
  // lie across the lanes meanwhile.
  SceneObject& arm = PrimitivePart::Pivot(mover, "Arm", glm::vec3(0.0f), {0.0f, 0.0f, raised});
  ObstacleParts::Box(arm, "Handle", {-side * 0.5f * kHandleLength, 0.0f, 0.0f}, {kHandleLength, 0.35f, 0.35f},
                     ObstacleParts::kSteel);
  ObstacleParts::Box(arm, "Head", {headX, 0.0f, 0.0f}, kHeadSize, ObstacleParts::kHazard);
  for (const float z : {-0.7f, 0.7f}) ObstacleParts::Crack(root, *controller, {side * kPivotX + headX, 0.02f, z}, 1.3f);
}
