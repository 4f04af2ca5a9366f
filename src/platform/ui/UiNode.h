#pragma once
// One shown UI object as the UI system sees it in a pass over the screen: where it is, which canvas
// it belongs to, and the groups above it. Valid until the objects change.
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/UiRect.h"

class Canvas;
class SceneObject;

struct UiNode {
  SceneObject* object = nullptr;
  const Canvas* canvas = nullptr;
  UiRect rect;
  // The groups of the object and of everything above it.
  OpacityGroup::State group;
};
