#pragma once
// How a crashed animal flies. The moment an obstacle hits it, its collider grows to hold the whole
// model, and physics alone turns the model from then on: the dead clip still stiffens the legs, but its
// own topple of the model is held back, as a body that turns inside its collider would poke through
// the track. The animal is knocked up and away from the hit, rolling, so that it tumbles and comes to
// rest on a side, the largest face of its box. From the knock on, obstacles
// pass through it: a swinging ball or a turning bar would otherwise bat it on, far off the track and
// out of the crash view. A put-back stands the collider up again and makes obstacles solid for it.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class BoxCollider;
class SceneObject;

class CrashTumble : public Component {
public:
  Ref<BoxCollider> collider;
  // The model the clips move, and the box around all of it in its own axes at rest.
  Ref<SceneObject> model;
  glm::vec3 lyingCentre{0.0f};
  glm::vec3 lyingSize{1.0f};
  // The knock, as a change of velocity: away from the hit along the ground, and up.
  float knockSpeed = 1.0f;
  float liftSpeed = 3.0f;
  // Radians per second: a roll away from the hit about the animal's length, and a slower turn about
  // the vertical.
  float rollSpeed = 2.0f;
  float turnSpeed = 1.2f;

  // Lays the collider down and knocks the body away from `hitPoint`; physics must own the body by now.
  void Knock(const glm::vec3& hitPoint);
  // The collider as it was before the knock, the clips free to move the model again; nothing when the
  // animal is standing.
  void StandUp();
  bool Lying() const { return standing_.saved; }

  void OnLateFrame() override;

private:
  struct Standing {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 centre{0.0f};
    glm::vec3 size{1.0f};
    bool saved = false;
  };
  void LieDown();
  // Height of the grown box's lowest corner above the animal's origin, at most 0.
  float LowestLyingPoint() const;

  Standing standing_;
};
