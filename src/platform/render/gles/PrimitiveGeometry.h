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

// How finely the round shapes (sphere, capsule, cylinder, cone) are cut. A software rasterizer keeps
// every triangle it draws until the frame is shown, and a round shape only tens of pixels across is
// mostly triangles of a pixel or two: cut coarser there, it looks the same and costs a quarter.
enum class PrimitiveDetail { Full, Coarse };

struct PrimitiveGeometry {
  std::vector<PrimitiveVertex> vertices;
  std::vector<std::uint16_t> indices;  // three a triangle

  // The box and the plane are the same at either detail.
  static PrimitiveGeometry Build(PrimitiveMesh mesh, PrimitiveDetail detail = PrimitiveDetail::Full);
  static bool IsRound(PrimitiveMesh mesh);
};
