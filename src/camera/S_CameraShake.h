#pragma once
// A short random shake of the object that carries it, around its rest position in its parent's axes.
// While the component is enabled it shakes on its own, each frame from where the last frame left it.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Sequence.h"

#include <glm/glm.hpp>

#include <random>

class S_CameraShake : public Component {
public:
  static inline Ref<S_CameraShake> instance;

  glm::vec3 originalPos{0.0f};

  // Shakes for `duration` seconds by up to `amount` units, replacing a shake still running. Does
  // nothing in a scene without a main camera.
  void Shake(float duration, float amount);

  void OnCreate() override;
  void OnFrame() override;

private:
  Sequence ShakeSteps(float duration, float amount);
  glm::vec3 RandomInsideUnitSphere();

  // Its own sequence, not the game's random source: a shake is only seen, so it must not change what
  // the game draws next (the opponent's pauses, the next race's rival).
  std::minstd_rand random_;
};
