#pragma once
// A diagnostic probe: sweeps the opponent's kind of sphere ahead of its object every frame and logs
// what it meets and whether the opponent would halt for it. It changes nothing in the race.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/LayerMask.h"

#include <glm/glm.hpp>

#include <vector>

class SceneObject;

class SphereCastAllExample : public Component {
public:
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f};
  float sphereRadius = 2.0f;
  float maxDistance = 10.0f;
  LayerMask layermask;
  std::vector<Ref<SceneObject>> currentHitObject;
  float currentHitDistance = 0.0f;

  void OnFrame() override;
};
