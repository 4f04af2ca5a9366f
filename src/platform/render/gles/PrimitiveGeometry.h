#pragma once
// The triangles of each primitive shape at its unit size (see PrimitiveMesh.h), with normals for
// lighting: flat on the box and plane faces and on the caps, smooth around the round sides. Each
// triangle runs so that the cross product of its first two edges points out of the shape.
#include "platform/render/PrimitiveMesh.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

struct PrimitiveVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f};
};

struct PrimitiveGeometry {
  std::vector<PrimitiveVertex> vertices;
  std::vector<std::uint16_t> indices;  // three a triangle

  static PrimitiveGeometry Build(PrimitiveMesh mesh);
};
