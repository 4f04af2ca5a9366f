#pragma once
// A lamp that throws a cone of light from its object's position along the object's forward: a pool
// of light on the floor and on whatever stands in it. The first active one lights the scene.
#include "platform/object/Component.h"

#include <glm/glm.hpp>

class SpotLight : public Component {
public:
  glm::vec3 color{1.0f, 0.95f, 0.85f};
  float intensity = 1.0f;
  float innerAngle = 15.0f;  // half angles, degrees
  float outerAngle = 25.0f;
  float range = 10.0f;  // metres at which the light has fallen to half

  glm::vec3 Direction() const;

  void OnActivate() override;
  void OnDeactivate() override;
};
