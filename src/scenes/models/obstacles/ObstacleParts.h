#pragma once
// The pieces every obstacle is built from. An obstacle's root stands on the centre line facing along
// the track (+Z), +X to the right, the ground at y = 0. Its moving part hangs below a mover on the
// "Obstacle" layer that carries the `ObstacleController` starting it `phase` seconds in, and the
// `period` its motion repeats with for the timing bot; the solid pieces of that part carry
// colliders, which makes them kinematic as their transform moves. Frames, pillars and housings are
// scenery: no collider, default layer, never in a lane.
#include "platform/anim/AnimationClip.h"
#include "platform/render/PrimitiveMesh.h"
#include "race/ObstacleController.h"
#include "race/RotateObject.h"
#include "scenes/content/LevelRecipe.h"

#include <glm/glm.hpp>

#include <string>

class SceneObject;

class ObstacleParts {
public:
  static constexpr glm::vec3 kHazard{0.86f, 0.16f, 0.12f};
  static constexpr glm::vec3 kSteel{0.58f, 0.6f, 0.64f};
  static constexpr glm::vec3 kFrame{0.32f, 0.3f, 0.33f};
  static constexpr glm::vec3 kWarning{0.96f, 0.78f, 0.1f};
  static constexpr glm::vec3 kCrack{0.12f, 0.1f, 0.09f};
  // Posts and pillars reach down to the water.
  static constexpr float kFootDepth = -4.0f;
  // Frame posts stand just outside the ground on both sides.
  static constexpr float kPostX = 4.9f;

  // The moving pivot at `position`, with its controller set from the module's timing.
  static SceneObject& Mover(SceneObject& root, std::string name, const glm::vec3& position,
                            ObstacleController::obstacleType type, const TrackModule& module);

  // A mover turning about its own `axis` at a constant rate once started.
  static SceneObject& Spinner(SceneObject& root, const glm::vec3& position, RotateObject::RotationAxis axis,
                              float degreesPerSecond, ObstacleController::obstacleType type, const TrackModule& module);
  // A mover playing `clip` once started; the controller is on it for the clip's events.
  static SceneObject& Animated(SceneObject& root, std::string name, const glm::vec3& position, AnimationClip clip,
                               ObstacleController::obstacleType type, const TrackModule& module);

  // Solid moving pieces, each a mesh with a collider of its own shape.
  static SceneObject& Box(SceneObject& parent, std::string name, const glm::vec3& position, const glm::vec3& size,
                          const glm::vec3& colour);
  static SceneObject& Ball(SceneObject& parent, std::string name, const glm::vec3& position, float diameter,
                           const glm::vec3& colour);
  // A rod along the parent's Y axis.
  static SceneObject& Rod(SceneObject& parent, std::string name, const glm::vec3& position, float diameter,
                          float length, const glm::vec3& colour);

  // Scenery: a post from the water up to `top` at `x`, and a gantry of two posts and a beam at `height`
  // spanning the track.
  static void Post(SceneObject& root, float x, float top, float diameter = 0.45f);
  static void Gantry(SceneObject& root, float height, float beamZ = 0.0f);
  // A crack decal on the ground, hidden until the obstacle strikes.
  static void Crack(SceneObject& root, ObstacleController& controller, const glm::vec3& position, float size);
};
