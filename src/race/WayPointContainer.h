#pragma once
// Collects the direct children of its object, in hierarchy order, as a list of waypoints.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <vector>

class SceneObject;

class WayPointContainer : public Component {
public:
  std::vector<Ref<SceneObject>> waypoints;

  void OnFirstFrame() override;
};
