#pragma once
// The part of the world a camera can show: the six planes of its view volume, from the matrix that
// takes world points to clip space. A box wholly outside one plane cannot reach the screen; anything
// else may, so the test never drops something that shows (it may keep a box near a corner that
// misses the view).
#include "platform/render/MeshBounds.h"

#include <glm/glm.hpp>

#include <array>

class ViewFrustum {
public:
  explicit ViewFrustum(const glm::mat4& viewProjection);

  // Whether any of the world box may show.
  bool MayShow(const MeshBox& box) const;

private:
  // Each plane as (normal, offset): a point p lies inside where dot(normal, p) + offset >= 0.
  std::array<glm::vec4, 6> planes_;
};
