#include "platform/render/gles/PrimitiveGeometry.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace {

constexpr float kHalf = 0.5f;

// How finely a round shape is cut: into segments around the Y axis, and rings from pole to pole.
struct Cuts {
  int segments;
  int sphereRings;
};

Cuts CutsFor(PrimitiveDetail detail) { return detail == PrimitiveDetail::Full ? Cuts{24, 16} : Cuts{12, 8}; }

// One circle of a shape turned about the Y axis: its radius and height, and the normal of the
// outline there as (outwards, up).
struct Ring {
  float radius;
  float y;
  glm::vec2 normal;
};

void AddIndex(PrimitiveGeometry& geometry, std::size_t index) {
  geometry.indices.push_back(static_cast<std::uint16_t>(index));
}

// Rings joined one after another into a band around Y. The triangles face out when the rings run
// downwards along a side, outwards on a top cap and inwards on a bottom cap. A ring of radius 0 is a
// point: the band closes there with single triangles.
void AddBand(PrimitiveGeometry& geometry, const std::vector<Ring>& rings, int segments) {
  const std::size_t first = geometry.vertices.size();
  for (const Ring& ring : rings)
    for (int j = 0; j < segments; ++j) {
      const float angle = glm::two_pi<float>() * static_cast<float>(j) / segments;
      const glm::vec3 around(std::cos(angle), 0.0f, std::sin(angle));
      geometry.vertices.push_back({around * ring.radius + glm::vec3(0.0f, ring.y, 0.0f),
                                   glm::normalize(around * ring.normal.x + glm::vec3(0.0f, ring.normal.y, 0.0f))});
    }
  for (std::size_t k = 0; k + 1 < rings.size(); ++k)
    for (int j = 0; j < segments; ++j) {
      const std::size_t a = first + k * segments + j;
      const std::size_t d = first + k * segments + (j + 1) % segments;
      const std::size_t b = a + segments;
      const std::size_t c = d + segments;
      if (rings[k].radius > 0.0f) {
        AddIndex(geometry, a);
        AddIndex(geometry, d);
        AddIndex(geometry, c);
      }
      if (rings[k + 1].radius > 0.0f) {
        AddIndex(geometry, a);
        AddIndex(geometry, c);
        AddIndex(geometry, b);
      }
    }
}

// Part of a sphere of radius 0.5 centred at `centreY`, from polar angle `from` to `to` (0 at the top).
void AddSphereRings(std::vector<Ring>& rings, float centreY, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float theta = from + (to - from) * static_cast<float>(i) / steps;
    const glm::vec2 normal(std::sin(theta), std::cos(theta));
    // The poles are exact points, so no sliver triangles meet there.
    const float radius = i == 0 && from == 0.0f ? 0.0f : i == steps && to == glm::pi<float>() ? 0.0f : kHalf * normal.x;
    rings.push_back({radius, centreY + kHalf * normal.y, normal});
  }
}

void AddTopCap(PrimitiveGeometry& geometry, float y, int segments) {
  AddBand(geometry, {{0.0f, y, {0.0f, 1.0f}}, {kHalf, y, {0.0f, 1.0f}}}, segments);
}

void AddBottomCap(PrimitiveGeometry& geometry, float y, int segments) {
  AddBand(geometry, {{kHalf, y, {0.0f, -1.0f}}, {0.0f, y, {0.0f, -1.0f}}}, segments);
}

// A square face of the unit box, or the plane: centred at `centre`, spanned by `u` and `v` (half
// sizes) with u × v pointing out.
void AddQuad(PrimitiveGeometry& geometry, glm::vec3 centre, glm::vec3 u, glm::vec3 v) {
  const std::size_t first = geometry.vertices.size();
  const glm::vec3 normal = glm::normalize(glm::cross(u, v));
  for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
    geometry.vertices.push_back({centre + u * corner.x + v * corner.y, normal});
  for (const std::size_t i : {0, 1, 2, 0, 2, 3}) AddIndex(geometry, first + i);
}

PrimitiveGeometry Box() {
  PrimitiveGeometry geometry;
  for (int axis = 0; axis < 3; ++axis)
    for (const float side : {1.0f, -1.0f}) {
      glm::vec3 normal(0.0f), u(0.0f), v(0.0f);
      normal[axis] = side * kHalf;
      u[(axis + 1) % 3] = kHalf;
      v[(axis + 2) % 3] = side * kHalf;
      AddQuad(geometry, normal, u, v);
    }
  return geometry;
}

PrimitiveGeometry Sphere(Cuts cuts) {
  PrimitiveGeometry geometry;
  std::vector<Ring> rings;
  AddSphereRings(rings, 0.0f, 0.0f, glm::pi<float>(), cuts.sphereRings);
  AddBand(geometry, rings, cuts.segments);
  return geometry;
}

PrimitiveGeometry Capsule(Cuts cuts) {
  PrimitiveGeometry geometry;
  std::vector<Ring> rings;
  AddSphereRings(rings, kHalf, 0.0f, glm::half_pi<float>(), cuts.sphereRings / 2);
  AddSphereRings(rings, -kHalf, glm::half_pi<float>(), glm::pi<float>(), cuts.sphereRings / 2);
  AddBand(geometry, rings, cuts.segments);
  return geometry;
}

PrimitiveGeometry Cylinder(Cuts cuts) {
  PrimitiveGeometry geometry;
  AddTopCap(geometry, kHalf, cuts.segments);
  AddBand(geometry, {{kHalf, kHalf, {1.0f, 0.0f}}, {kHalf, -kHalf, {1.0f, 0.0f}}}, cuts.segments);
  AddBottomCap(geometry, -kHalf, cuts.segments);
  return geometry;
}

PrimitiveGeometry Cone(Cuts cuts) {
  PrimitiveGeometry geometry;
  // The side rises 1 over a radius of 0.5: its normal leans up by that slope.
  const glm::vec2 side = glm::normalize(glm::vec2(1.0f, kHalf));
  AddBand(geometry, {{0.0f, kHalf, side}, {kHalf, -kHalf, side}}, cuts.segments);
  AddBottomCap(geometry, -kHalf, cuts.segments);
  return geometry;
}

PrimitiveGeometry Plane() {
  PrimitiveGeometry geometry;
  AddQuad(geometry, glm::vec3(0.0f), {0.0f, 0.0f, kHalf}, {kHalf, 0.0f, 0.0f});
  return geometry;
}

}  // namespace

bool PrimitiveGeometry::IsRound(PrimitiveMesh mesh) {
  return mesh != PrimitiveMesh::Box && mesh != PrimitiveMesh::Plane;
}

PrimitiveGeometry PrimitiveGeometry::Build(PrimitiveMesh mesh, PrimitiveDetail detail) {
  const Cuts cuts = CutsFor(detail);
  switch (mesh) {
    case PrimitiveMesh::Box: return Box();
    case PrimitiveMesh::Sphere: return Sphere(cuts);
    case PrimitiveMesh::Cylinder: return Cylinder(cuts);
    case PrimitiveMesh::Capsule: return Capsule(cuts);
    case PrimitiveMesh::Cone: return Cone(cuts);
    case PrimitiveMesh::Plane: return Plane();
  }
  return Box();
}
