#pragma once
// Dust from an animal's feet while it runs along its path: the trail starts when the animal moves
// faster than a walk and stops when it halts, crashes or flies. Only seen, so it changes nothing in
// the race.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <glm/glm.hpp>

class ParticleSystem;

class RunningDust : public Component {
public:
  Ref<ParticleSystem> dust;
  float runningFrom = 4.0f;  // units per second

  void OnFrame() override;

private:
  glm::vec3 lastPosition_{0.0f};
  bool placed_ = false;
};
