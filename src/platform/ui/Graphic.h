#pragma once
// What UI elements that draw something share: a colour whose alpha is the element's own opacity, and
// whether presses on the element's rect land on it (`raycastTarget`). An element with alpha 0 still
// takes presses, as an invisible hit area; a group faded to 0 does not.
#include "platform/object/Component.h"

#include <glm/glm.hpp>

class Graphic : public Component {
public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;

  float Opacity() const { return color.a; }
  // Kept within 0…1.
  void SetOpacity(float opacity);
  // The element's alpha times every opacity group above it: how opaque it is drawn.
  float EffectiveOpacity() const;

protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
};
