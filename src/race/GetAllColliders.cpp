/*
 * Both public switches go through one pass over the direct children, which handles the box and the
 * mesh collider separately, so a child may carry either, both or neither; deeper descendants keep
 * their state.
 */
#include "race/GetAllColliders.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"

void GetAllColliders::OnCreate() {
  instance = this;
  DisableAllColliders();
}

void GetAllColliders::DisableAllColliders() { SwitchChildColliders(false); }

void GetAllColliders::EnableAllColliders() { SwitchChildColliders(true); }

void GetAllColliders::SwitchChildColliders(bool enabled) {
  for (SceneObject* child : Object().Children()) {
    allColliders.emplace_back(child);
    if (auto* box = child->GetComponent<BoxCollider>()) box->SetEnabled(enabled);
    if (auto* mesh = child->GetComponent<MeshCollider>()) mesh->SetEnabled(enabled);
  }
}
