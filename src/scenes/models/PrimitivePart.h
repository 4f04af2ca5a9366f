#pragma once
// The two kinds of object a model built from primitives is made of: pivots, unscaled objects that
// clips turn and move, and meshes, scaled leaves that only show a shape. Keeping the scale on leaves
// means a pivot's children are placed in plain metres whatever the shapes around them.
#include "platform/render/PrimitiveMesh.h"

#include <glm/glm.hpp>

#include <string>

class MeshRenderer;
class SceneObject;

class PrimitivePart {
public:
  // A pivot at `position` under `parent`, turned by `eulerDegrees`.
  static SceneObject& Pivot(SceneObject& parent, std::string name, const glm::vec3& position,
                            const glm::vec3& eulerDegrees = glm::vec3(0.0f));
  // A shape of `size` metres (see PrimitiveMesh.h for each shape's unit size) centred at `position`.
  static MeshRenderer& Mesh(SceneObject& parent, std::string name, PrimitiveMesh mesh, const glm::vec3& position,
                            const glm::vec3& size, const glm::vec3& colour,
                            const glm::vec3& eulerDegrees = glm::vec3(0.0f));
};
