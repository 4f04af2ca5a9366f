#include "platform/object/DontDestroyOnLoad.h"

#include "platform/object/SceneObject.h"

void DontDestroyOnLoad::OnCreate() {
  SceneObject& object = Object();
  // Only whole hierarchies survive a load, so a kept child becomes a root of its own.
  if (object.Parent()) object.SetParent(nullptr);
  object.SetKeptAlive(true);
}
