#pragma once
// The scene's sun: light from one direction (its object's forward), and the ambient light that fills
// the shadows, from the sky above and the ground below. The ambient colours belong to the light so
// that a scene load replaces them all.
#include "platform/object/Component.h"

#include <glm/glm.hpp>

class DirectionalLight : public Component {
public:
  glm::vec3 color{1.0f, 0.96f, 0.88f};
  float intensity = 1.0f;
  glm::vec3 ambientColor{0.42f, 0.45f, 0.50f};
  // What faces down takes this: the light thrown back by warm ground.
  glm::vec3 groundColor{0.30f, 0.28f, 0.24f};

  // The way the light travels, in world space.
  glm::vec3 Direction() const;

  void OnActivate() override;
  void OnDeactivate() override;
};
