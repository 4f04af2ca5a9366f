#pragma once
// A soft light drawn around its object's position while the object is active: a lamp or a brake light
// that is a few pixels on screen still reads from afar. It adds to what lies behind it and hides
// nothing.
#include "platform/object/Component.h"

#include <glm/glm.hpp>

class LightGlow : public Component {
public:
  glm::vec4 color{1.0f, 0.2f, 0.1f, 0.8f};  // alpha: the strength at its centre
  float size = 1.0f;                        // world units across

  void OnActivate() override;
  void OnDeactivate() override;
};
