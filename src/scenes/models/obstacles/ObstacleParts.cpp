/*
 * Assembles obstacles from shared parts: moving pivots with their components, solid pieces with
 * colliders, and scenery without. Mover makes the pivot and its ObstacleController; Spinner and
 * Animated build on it and add a motion component, left disabled. A builder then hangs Box, Ball
 * or Rod pieces under the returned object so that they move with it, while Post, Gantry and Crack
 * go straight under the root and stay still.
 */
#include "scenes/models/obstacles/ObstacleParts.h"

#include "platform/anim/AnimationController.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "race/ObstacleProbeCycle.h"
#include "scenes/models/PrimitivePart.h"

SceneObject& ObstacleParts::Mover(SceneObject& root, std::string name, const glm::vec3& position,
                                  ObstacleController::obstacleType type, const TrackModule& module) {
  SceneObject& mover = PrimitivePart::Pivot(root, std::move(name), position);
  mover.layer = LayerMask::NameToLayer("Obstacle");
  // HammerObstacle fetches this controller from the object that Animated returns, so it has to be
  // added here.
  auto* controller = mover.AddComponent<ObstacleController>();
  controller->obsType = type;
  controller->enableAfter = module.phase;
  // The chain's and the hammer's clips last module.period as well, so the probe's period agrees
  // with their motion.
  mover.AddComponent<ObstacleProbeCycle>()->period = module.period;
  return mover;
}

SceneObject& ObstacleParts::Spinner(SceneObject& root, const glm::vec3& position, RotateObject::RotationAxis axis,
                                    float degreesPerSecond, ObstacleController::obstacleType type,
                                    const TrackModule& module) {
  SceneObject& mover = Mover(root, "Rotor", position, type, module);
  auto* spin = mover.AddComponent<RotateObject>();
  spin->r_type = RotateObject::Typee::Rotation;
  spin->axis = axis;
  spin->speed = degreesPerSecond;
  // The controller switches it on when the obstacle starts.
  spin->SetEnabled(false);
  return mover;
}

SceneObject& ObstacleParts::Animated(SceneObject& root, std::string name, const glm::vec3& position, AnimationClip clip,
                                     ObstacleController::obstacleType type, const TrackModule& module) {
  SceneObject& mover = Mover(root, std::move(name), position, type, module);
  // Disabled like the spinner's motion, so until it is enabled the pieces hold the pose they were
  // built in.
  mover.AddComponent<AnimationController>(std::move(clip))->SetEnabled(false);
  return mover;
}

SceneObject& ObstacleParts::Box(SceneObject& parent, std::string name, const glm::vec3& position, const glm::vec3& size,
                                const glm::vec3& colour) {
  SceneObject& piece =
      PrimitivePart::Mesh(parent, std::move(name), PrimitiveMesh::Box, position, size, colour).Object();
  piece.AddComponent<BoxCollider>();
  return piece;
}

SceneObject& ObstacleParts::Ball(SceneObject& parent, std::string name, const glm::vec3& position, float diameter,
                                 const glm::vec3& colour) {
  SceneObject& piece =
      PrimitivePart::Mesh(parent, std::move(name), PrimitiveMesh::Sphere, position, glm::vec3(diameter), colour)
          .Object();
  piece.AddComponent<SphereCollider>();
  return piece;
}

SceneObject& ObstacleParts::Rod(SceneObject& parent, std::string name, const glm::vec3& position, float diameter,
                                float length, const glm::vec3& colour) {
  SceneObject& piece = PrimitivePart::Mesh(parent, std::move(name), PrimitiveMesh::Cylinder, position,
                                           {diameter, length, diameter}, colour)
                           .Object();
  // A unit capsule along Y, stretched by the scale to the rod's length with rounded ends inside it.
  auto* collider = piece.AddComponent<CapsuleCollider>();
  collider->height = 1.0f;
  return piece;
}

void ObstacleParts::Post(SceneObject& root, float x, float top, float diameter) {
  const float height = top - kFootDepth;
  // The centre lies half the height above kFootDepth, which puts the lower end at kFootDepth and
  // the upper end at top.
  PrimitivePart::Mesh(root, "Post", PrimitiveMesh::Cylinder, {x, kFootDepth + 0.5f * height, 0.0f},
                      {diameter, height, diameter}, kFrame);
}

// The beam is 0.4 thick and centred on height, so posts 0.2 taller end flush with its upper face.
// ChainObstacle passes 7.4 for a pivot at 7.2, which is the beam's underside.
void ObstacleParts::Gantry(SceneObject& root, float height, float beamZ) {
  Post(root, -kPostX, height + 0.2f);
  Post(root, kPostX, height + 0.2f);
  PrimitivePart::Mesh(root, "Beam", PrimitiveMesh::Box, {0.0f, height, beamZ}, {2.0f * kPostX + 0.6f, 0.4f, 0.4f},
                      kFrame);
}

// The crack hangs under the root, not the mover, so it stays on the ground while the arm swings. A
// size of 1.3 scales it by 1.3 across the track and 0.78 along it.
void ObstacleParts::Crack(SceneObject& root, ObstacleController& controller, const glm::vec3& position, float size) {
  MeshRenderer& crack =
      PrimitivePart::Mesh(root, "Crack", PrimitiveMesh::Plane, position, {size, 1.0f, 0.6f * size}, kCrack);
  controller.cracks.emplace_back(&crack);
}
