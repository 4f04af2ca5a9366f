#pragma once
// What a crash does to an animal's body, the same for the player's animal and the opponent: physics
// takes the body over, and a copy of the collision particles bursts where it was hit.
#include "platform/object/Ref.h"

#include <glm/glm.hpp>

class RigidBody;
class SceneObject;

class AnimalCrash {
public:
  // Rotation free and gravity on: from now on physics moves the body.
  static void Release(RigidBody* body);
  // A copy of `particleTemplate` at `point`, unrotated, playing. The copy removes itself once its
  // particles have died, so crashes do not pile copies up in the scene.
  static void PlayHitParticle(const Ref<SceneObject>& particleTemplate, const glm::vec3& point);
};
