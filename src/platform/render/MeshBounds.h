#pragma once
// The box that holds every mesh drawn below an object, in the axes of another object (or of the world):
// what a collider must cover for a model never to poke through what the collider rests on, and where a
// model's lowest point is. Boxes, spheres and planes count exactly; cylinders, cones and capsules by a
// close bound around them.
#include "platform/render/PrimitiveMesh.h"

#include <glm/glm.hpp>

#include <optional>

class SceneObject;

struct MeshBox {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  glm::vec3 Centre() const { return 0.5f * (min + max); }
  glm::vec3 Size() const { return max - min; }
};

class MeshBounds {
public:
  // The box round one primitive mesh placed by `toFrame` (its object's transform into the frame's axes).
  static MeshBox OfShape(PrimitiveMesh mesh, const glm::mat4& toFrame);
  // The meshes below `root` (itself included; inactive ones too when asked), in `frame`'s axes, or the
  // world's when `frame` is null. None when there is no mesh.
  static std::optional<MeshBox> Of(const SceneObject& root, const SceneObject* frame, bool includeInactive = false);
};
