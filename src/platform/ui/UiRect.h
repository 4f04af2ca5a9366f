#pragma once
// Where a UI element is: its rect in its own layout units (the pivot at the origin) and the mapping of
// those units to screen pixels (from the bottom-left corner, y up), which carries the canvas scale and
// every position, rotation and scale on the way down from the canvas.
#include <glm/glm.hpp>

#include <array>

struct UiRect {
  glm::mat3 toScreen{1.0f};
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 Size() const { return max - min; }
  glm::vec2 ToScreen(glm::vec2 local) const;
  glm::vec2 Center() const;
  // Bottom-left, top-left, top-right, bottom-right: the quad the renderer draws.
  std::array<glm::vec2, 4> Corners() const;
  // Edges included. An element scaled to nothing contains no point.
  bool Contains(glm::vec2 screenPoint) const;
};
