// The primitive shapes: the sizes the scene builders scale from, and triangles that face out (the
// back end culls the faces turned away from the camera, so an inward one would vanish).
#include "platform/render/gles/PrimitiveGeometry.h"

#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

namespace {

struct ShapeCase {
  const char* name;
  PrimitiveMesh mesh;
  glm::vec3 min;
  glm::vec3 max;
};

const ShapeCase kShapes[] = {
    {"box", PrimitiveMesh::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"sphere", PrimitiveMesh::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"cylinder", PrimitiveMesh::Cylinder, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"capsule", PrimitiveMesh::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
    {"cone", PrimitiveMesh::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"plane", PrimitiveMesh::Plane, {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
};

const PrimitiveDetail kDetails[] = {PrimitiveDetail::Full, PrimitiveDetail::Coarse};

TEST(PrimitiveGeometryTest, EveryShapeHasItsUnitSize) {
  for (const PrimitiveDetail detail : kDetails) {
    for (const ShapeCase& shape : kShapes) {
      const PrimitiveGeometry geometry = PrimitiveGeometry::Build(shape.mesh, detail);
      glm::vec3 min(1e9f), max(-1e9f);
      for (const PrimitiveVertex& vertex : geometry.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
      }
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(min[axis], shape.min[axis], 1e-5f)
            << shape.name << ": expected " << glm::to_string(shape.min) << ", got " << glm::to_string(min);
        EXPECT_NEAR(max[axis], shape.max[axis], 1e-5f)
            << shape.name << ": expected " << glm::to_string(shape.max) << ", got " << glm::to_string(max);
      }
    }
  }
}

TEST(PrimitiveGeometryTest, ConeTipIsAtTheTopAndThePlaneFacesUp) {
  const PrimitiveGeometry cone = PrimitiveGeometry::Build(PrimitiveMesh::Cone);
  for (const PrimitiveVertex& vertex : cone.vertices) {
    if (vertex.position.y < 0.49f) continue;
    EXPECT_NEAR(glm::length(glm::vec2(vertex.position.x, vertex.position.z)), 0.0f, 1e-5f) << "expected a point tip";
  }
  for (const PrimitiveVertex& vertex : PrimitiveGeometry::Build(PrimitiveMesh::Plane).vertices)
    EXPECT_EQ(vertex.normal, glm::vec3(0, 1, 0))
        << "expected the plane facing +Y, got " << glm::to_string(vertex.normal);
}

// Every shape is convex and centred on its origin: a face turned out points away from the centre, and
// its vertices' normals agree with it.
TEST(PrimitiveGeometryTest, EveryTriangleFacesOutAndHasArea) {
  for (const PrimitiveDetail detail : kDetails) {
    for (const ShapeCase& shape : kShapes) {
      const PrimitiveGeometry geometry = PrimitiveGeometry::Build(shape.mesh, detail);
      ASSERT_FALSE(geometry.indices.empty()) << shape.name;
      ASSERT_EQ(geometry.indices.size() % 3, 0u) << shape.name;
      int inward = 0, slivers = 0, badNormals = 0;
      for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const PrimitiveVertex& a = geometry.vertices.at(geometry.indices[i]);
        const PrimitiveVertex& b = geometry.vertices.at(geometry.indices[i + 1]);
        const PrimitiveVertex& c = geometry.vertices.at(geometry.indices[i + 2]);
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-6f) {
          ++slivers;
          continue;
        }
        const glm::vec3 centre = (a.position + b.position + c.position) / 3.0f;
        // The plane has no inside: its one face points up.
        const glm::vec3 outwards = shape.mesh == PrimitiveMesh::Plane ? glm::vec3(0, 1, 0) : centre;
        if (glm::dot(face, outwards) <= 0.0f) ++inward;
        for (const PrimitiveVertex* vertex : {&a, &b, &c})
          if (std::abs(glm::length(vertex->normal) - 1.0f) > 1e-4f || glm::dot(vertex->normal, face) <= 0.0f)
            ++badNormals;
      }
      EXPECT_EQ(inward, 0) << shape.name << ": expected every triangle facing out, got " << inward << " facing in";
      EXPECT_EQ(slivers, 0) << shape.name << ": expected no triangle without area, got " << slivers;
      EXPECT_EQ(badNormals, 0) << shape.name << ": expected unit normals on the triangle's side, got " << badNormals
                               << " otherwise";
    }
  }
}

// Coarse detail is what makes small round shapes cheap: it must cut the round ones to about a
// quarter, and leave the flat ones as they are.
TEST(PrimitiveGeometryTest, CoarseDetailCutsOnlyTheRoundShapes) {
  for (const ShapeCase& shape : kShapes) {
    const std::size_t full = PrimitiveGeometry::Build(shape.mesh, PrimitiveDetail::Full).indices.size() / 3;
    const std::size_t coarse = PrimitiveGeometry::Build(shape.mesh, PrimitiveDetail::Coarse).indices.size() / 3;
    if (PrimitiveGeometry::IsRound(shape.mesh))
      EXPECT_LE(coarse * 2, full) << shape.name << ": expected at most half of " << full << " triangles, got "
                                  << coarse;
    else
      EXPECT_EQ(coarse, full) << shape.name << ": expected the same " << full << " triangles, got " << coarse;
  }
}

}  // namespace
