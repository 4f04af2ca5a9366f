/*
 * Creates the scene objects that models are assembled from. A mesh is a pivot that is then scaled
 * and given a renderer, so both kinds take their parent, layer and local pose the same way.
 */
#include "scenes/models/PrimitivePart.h"

#include "platform/object/Engine.h"
#include "platform/render/MeshRenderer.h"

SceneObject& PrimitivePart::Pivot(SceneObject& parent, std::string name, const glm::vec3& position,
                                  const glm::vec3& eulerDegrees) {
  SceneObject* pivot = parent.GetEngine().CreateObject(std::move(name), &parent);
  // Copied as it is now, so set a parent's layer before building parts under it.
  pivot->layer = parent.layer;
  pivot->SetLocalPosition(position);
  pivot->SetLocalEulerAngles(eulerDegrees);
  return *pivot;
}

MeshRenderer& PrimitivePart::Mesh(SceneObject& parent, std::string name, PrimitiveMesh mesh, const glm::vec3& position,
                                  const glm::vec3& size, const glm::vec3& colour, const glm::vec3& eulerDegrees) {
  SceneObject& leaf = Pivot(parent, std::move(name), position, eulerDegrees);
  leaf.SetLocalScale(size);
  auto* renderer = leaf.AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->material.baseColor = glm::vec4(colour, 1.0f);
  return *renderer;
}
