/*
 * Bounds meshes from their transforms alone, without visiting vertices. `Of` walks the mesh
 * renderers below the root, takes each one's world transform into the frame's axes, and has
 * `OfShape` turn that matrix into a box: the translation gives the centre, the linear part the
 * half extents. The boxes are then merged corner by corner.
 */
#include "platform/render/MeshBounds.h"

#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"

#include <cmath>
#include <limits>

namespace {

// Half the extent along each axis of `frame` of a primitive centred on the origin of `toFrame`: the
// sum of its parts' extents (a box's three edges, a disc, a segment, a ball) through the transform.
glm::vec3 HalfExtent(PrimitiveMesh mesh, const glm::mat3& toFrame) {
  glm::vec3 half(0.0f);
  for (int i = 0; i < 3; ++i) {
    // glm stores columns, so this gathers row i: how far each local axis reaches along the frame's
    // axis i. A unit box turned 45° about Y has the X row (0.71, 0, 0.71), hence a half extent of
    // 0.71.
    const glm::vec3 row{toFrame[0][i], toFrame[1][i], toFrame[2][i]};
    const float ball = 0.5f * glm::length(row);
    const float disc = 0.5f * glm::length(glm::vec2(row.x, row.z));
    const float segment = 0.5f * std::abs(row.y);
    switch (mesh) {
      case PrimitiveMesh::Box: half[i] = 0.5f * (std::abs(row.x) + std::abs(row.y) + std::abs(row.z)); break;
      case PrimitiveMesh::Sphere: half[i] = ball; break;
      case PrimitiveMesh::Cylinder:
      case PrimitiveMesh::Cone: half[i] = disc + segment; break;
      case PrimitiveMesh::Capsule: half[i] = ball + segment; break;
      case PrimitiveMesh::Plane: half[i] = 0.5f * (std::abs(row.x) + std::abs(row.z)); break;
    }
  }
  return half;
}

}  // namespace

MeshBox MeshBounds::OfShape(PrimitiveMesh mesh, const glm::mat4& toFrame) {
  const glm::vec3 centre(toFrame[3]);
  const glm::vec3 half = HalfExtent(mesh, glm::mat3(toFrame));
  return {centre - half, centre + half};
}

std::optional<MeshBox> MeshBounds::Of(const SceneObject& root, const SceneObject* frame, bool includeInactive) {
  const glm::mat4 toFrame = frame ? glm::inverse(frame->LocalToWorld()) : glm::mat4(1.0f);
  // Starts inside out, so the first shape sets both corners; `any` keeps this empty box from being
  // returned.
  MeshBox box{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
  bool any = false;
  for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(includeInactive)) {
    const MeshBox shape = OfShape(renderer->mesh, toFrame * renderer->Object().LocalToWorld());
    box.min = glm::min(box.min, shape.min);
    box.max = glm::max(box.max, shape.max);
    any = true;
  }
  if (!any) return std::nullopt;
  return box;
}
