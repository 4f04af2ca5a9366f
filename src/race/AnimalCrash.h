#pragma once
// What a crash does to an animal's body, the same for the player's animal and the opponent: physics
// takes the body over, the animal is knocked flying (CrashTumble), and a copy of the collision
// particles bursts where it was hit.
#include "platform/object/Ref.h"

#include <glm/glm.hpp>

class RigidBody;
class SceneObject;

class AnimalCrash {
public:
  // Rotation free and gravity on: from now on physics moves the body.
  static void Release(RigidBody* body);
  // Lays the animal's collider down and knocks it away from `hitPoint`, when it carries a CrashTumble.
  static void Knock(SceneObject& animal, const glm::vec3& hitPoint);
  // A copy of `particleTemplate` at `point`, unrotated, playing every particle system in it. The copy
  // removes itself once the particles of its own system have died (the template's others must die
  // first), so crashes do not pile copies up in the scene.
  static void PlayHitParticle(const Ref<SceneObject>& particleTemplate, const glm::vec3& point);
};
