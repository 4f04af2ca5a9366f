// What the view test keeps and drops: boxes touching each side of the view volume from inside or
// outside, and shapes turned so that only a corner reaches into the view.
#include "platform/render/ViewFrustum.h"

#include "platform/render/CameraView.h"
#include "platform/render/MeshBounds.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace {

// A camera at the origin looking along +Z, 60 degrees high on a 16:9 screen, seeing from 0.3 to 100.
struct Frustum {
  CameraView view{.view = glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f}), .nearClip = 0.3f, .farClip = 100.0f};
  float aspect = 16.0f / 9.0f;
  ViewFrustum frustum{view.Projection(aspect) * view.view};

  // Half the view's height and width at `depth`.
  float HalfHeight(float depth) const { return depth * std::tan(glm::radians(0.5f * view.fieldOfView)); }
  float HalfWidth(float depth) const { return aspect * HalfHeight(depth); }
};

MeshBox BoxAt(glm::vec3 centre, float half) { return {centre - half, centre + half}; }

// A slab 1 m thick lying beyond `edge` along `outward` from `gap` metres past it (a negative gap
// reaches that far in), 1 m across the other ways; along the view a box beside it is 2 mm deep, so
// that the slanted side it lies by runs the same distance from it all along.
MeshBox SlabBeyond(glm::vec3 edge, glm::vec3 outward, float gap) {
  const glm::vec3 inner = edge + gap * outward;
  const glm::vec3 outer = inner + outward;
  const glm::vec3 across = glm::vec3(0.5f, 0.5f, 0.001f) * (glm::vec3(1.0f) - glm::abs(outward));
  return {glm::min(inner, outer) - across, glm::max(inner, outer) + across};
}

TEST(ViewFrustumTest, KeepsEveryBoxThatReachesIntoTheViewAndDropsTheOnesWhollyOutside) {
  const Frustum f;
  const float depth = 10.0f;
  struct Case {
    const char* side;
    glm::vec3 edge;  // a point on the side, at the middle of the others
    glm::vec3 outward;
  };
  const Case cases[] = {
      {"left", {-f.HalfWidth(depth), 0, depth}, {-1, 0, 0}},
      {"right", {f.HalfWidth(depth), 0, depth}, {1, 0, 0}},
      {"bottom", {0, -f.HalfHeight(depth), depth}, {0, -1, 0}},
      {"top", {0, f.HalfHeight(depth), depth}, {0, 1, 0}},
      {"near", {0, 0, f.view.nearClip}, {0, 0, -1}},
      {"far", {0, 0, f.view.farClip}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(f.frustum.MayShow(SlabBeyond(c.edge, c.outward, -0.01f)))
        << "expected a box reaching 1 cm in at the " << c.side << " side kept";
    EXPECT_FALSE(f.frustum.MayShow(SlabBeyond(c.edge, c.outward, 0.01f)))
        << "expected a box 1 cm beyond the " << c.side << " side dropped";
  }
  EXPECT_TRUE(f.frustum.MayShow(BoxAt({0, 0, depth}, 200.0f))) << "expected a box round the whole view kept";
  EXPECT_TRUE(f.frustum.MayShow(BoxAt({0, 0, 0}, 0.5f))) << "expected a box round the camera kept";
  EXPECT_FALSE(f.frustum.MayShow(BoxAt({0, 0, -depth}, 0.5f))) << "expected a box behind the camera dropped";
}

TEST(ViewFrustumTest, AShapeTurnedSoThatOnlyItsTipReachesInIsKept) {
  const Frustum f;
  const float depth = 10.0f;
  const float right = f.HalfWidth(depth);
  // A long thin box lying outside on the right, turned so that its far end crosses the right side
  // by 10 cm; and the same box turned the other way, wholly outside.
  const glm::vec3 centre{right + 1.5f, 0.0f, depth};
  const auto pole = [&](float degrees) {
    glm::mat4 world = glm::translate(glm::mat4(1.0f), centre);
    world = glm::rotate(world, glm::radians(degrees), glm::vec3(0, 0, 1));
    return glm::scale(world, {3.2f, 0.05f, 0.05f});
  };
  EXPECT_TRUE(f.frustum.MayShow(MeshBounds::OfShape(PrimitiveMesh::Box, pole(0.0f))))
      << "expected a pole whose end reaches past the right side kept";
  EXPECT_FALSE(f.frustum.MayShow(MeshBounds::OfShape(PrimitiveMesh::Box, pole(90.0f))))
      << "expected the same pole stood upright beside the view dropped";
  // A sphere, cylinder and capsule whose round side just reaches in over the top.
  const float top = f.HalfHeight(depth);
  for (const PrimitiveMesh round : {PrimitiveMesh::Sphere, PrimitiveMesh::Cylinder, PrimitiveMesh::Capsule}) {
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), {0.0f, top + 0.45f, depth});
    EXPECT_TRUE(f.frustum.MayShow(MeshBounds::OfShape(round, world))) << "shape " << static_cast<int>(round);
  }
}

}  // namespace
