#pragma once
// Draws one primitive mesh with its object's transform and a colour material. Shown while the
// component is enabled and its object active.
#include "platform/object/Component.h"
#include "platform/render/Material.h"
#include "platform/render/PrimitiveMesh.h"

class MeshRenderer : public Component {
public:
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  Material material;

  void OnActivate() override;
  void OnDeactivate() override;
};
