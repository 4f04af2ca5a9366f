#include "platform/ui/UiRect.h"

#include <cmath>

glm::vec2 UiRect::ToScreen(glm::vec2 local) const { return glm::vec2(toScreen * glm::vec3(local, 1.0f)); }

glm::vec2 UiRect::Center() const { return ToScreen((min + max) * 0.5f); }

std::array<glm::vec2, 4> UiRect::Corners() const {
  return {ToScreen(min), ToScreen({min.x, max.y}), ToScreen(max), ToScreen({max.x, min.y})};
}

bool UiRect::Contains(glm::vec2 screenPoint) const {
  // A scale of zero (a popup before it grows in) leaves no area to press and no inverse.
  if (std::abs(glm::determinant(toScreen)) < 1e-12f) return false;
  const glm::vec2 local(glm::inverse(toScreen) * glm::vec3(screenPoint, 1.0f));
  return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}
