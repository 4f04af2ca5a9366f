#pragma once
// Switches the box and mesh colliders of its object's direct children off when created, and on again
// on request.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <vector>

class SceneObject;

class GetAllColliders : public Component {
public:
  static inline Ref<GetAllColliders> instance;

  std::vector<Ref<SceneObject>> allColliders;

  void DisableAllColliders();
  void EnableAllColliders();

  void OnCreate() override;

private:
  void SwitchChildColliders(bool enabled);
};
