#pragma once
// The UI looks only at components that are running: enabled, on an active object, not on their way out.
#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"

inline bool IsLive(const Component& component) {
  return component.IsActiveAndEnabled() && !component.IsDestroyPending();
}

// The first running component of type T on the object, or null.
template <class T>
T* LiveComponent(const SceneObject& object) {
  for (T* component : object.GetComponents<T>())
    if (IsLive(*component)) return component;
  return nullptr;
}
