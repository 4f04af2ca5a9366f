/*
 * Builds a looping strike clip first, then the mover that plays it, then the spike bed the clip
 * moves. The clip is handed over to the mover, so its curve has to be set before that, while the
 * event and the cracks need the mover's components and come after.
 */
#include "scenes/models/obstacles/SpikerObstacle.h"

#include "platform/anim/AnimationController.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/models/PrimitivePart.h"
#include "scenes/models/obstacles/ObstacleParts.h"
#include "scenes/models/obstacles/ObstacleTiming.h"
#include "scenes/models/obstacles/StrikeCycle.h"

namespace {

constexpr float kBaseThickness = 0.3f;
constexpr int kColumns = 6;
constexpr float kColumnSpacing = 1.4f;
constexpr float kRowZ = 0.6f;

}  // namespace

void SpikerObstacle::Build(SceneObject& root, const TrackModule& module) {
  const StrikeCycle cycle(module, ObstacleTiming::kSpikeRiseSeconds, ObstacleTiming::kSpikeRetractSeconds);
  AnimationClip clip("strike", module.period, WrapMode::Loop);
  // The curve names the "Spikes" pivot below, so rename both together. With a period of 3 s and a
  // hold of 0.8 s, the bed rises from 1.68 to 1.8 s, stays until 2.6 s and is down at 3 s.
  clip.SetCurve("Spikes", AnimatedProperty::PositionY, cycle.Keys(kSunk, 0.0f));
  SceneObject& mover = ObstacleParts::Animated(root, "Spiker", glm::vec3(0.0f), std::move(clip),
                                               ObstacleController::obstacleType::spiker_1, module);
  auto* controller = mover.GetComponent<ObstacleController>();
  mover.GetComponent<AnimationController>()->AddEvent(cycle.StrikeEnd(), &ObstacleController::MakeAlphaOne);

  PrimitivePart::Mesh(root, "Plate", PrimitiveMesh::Plane, {0.0f, 0.01f, 0.0f}, {kBedWidth, 1.0f, kBedDepth + 0.4f},
                      ObstacleParts::kFrame);
  for (const float x : {-2.6f, -0.4f, 1.8f}) ObstacleParts::Crack(root, *controller, {x, 0.02f, 0.9f}, 1.2f);

  // The bed collides as one box around its spikes.
  SceneObject& spikes = PrimitivePart::Pivot(mover, "Spikes", {0.0f, kSunk, 0.0f});
  auto* collider = spikes.AddComponent<BoxCollider>();
  const float top = 0.5f * kBaseThickness + kSpikeHeight;
  // The box runs from the base's underside at -0.15 to the tips at 1.65: height 1.8, centre 0.75.
  collider->size = {kBedWidth, top + 0.5f * kBaseThickness, kBedDepth};
  collider->centre = {0.0f, 0.5f * (top - 0.5f * kBaseThickness), 0.0f};
  PrimitivePart::Mesh(spikes, "Base", PrimitiveMesh::Box, glm::vec3(0.0f), {kBedWidth, kBaseThickness, kBedDepth},
                      ObstacleParts::kSteel);
  for (int column = 0; column < kColumns; ++column)
    for (const float z : {-kRowZ, kRowZ}) {
      // Centres the columns on the track: x runs from -3.5 to 3.5 in steps of 1.4.
      const float x = (static_cast<float>(column) - 0.5f * (kColumns - 1)) * kColumnSpacing;
      PrimitivePart::Mesh(spikes, "Spike", PrimitiveMesh::Cone, {x, 0.5f * kBaseThickness + 0.5f * kSpikeHeight, z},
                          {0.6f, kSpikeHeight, 0.6f}, ObstacleParts::kSteel);
    }
}
