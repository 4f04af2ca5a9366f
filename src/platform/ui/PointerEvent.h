#pragma once
// What a component's pointer hooks (OnPointerDown, OnPointerUp, OnPointerClick) are told. Positions
// are screen pixels from the bottom-left corner, y up.
#include <glm/glm.hpp>

struct PointerEvent {
  int pointerId = 0;
  glm::vec2 position{0.0f};
  // Where this pointer went down; the same as `position` for the press itself.
  glm::vec2 pressPosition{0.0f};
};
