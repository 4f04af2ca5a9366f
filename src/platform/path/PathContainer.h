#pragma once
// The path container of a scene: an ordered list of waypoint objects, which are the direct children of
// its object in hierarchy order (inactive ones included). They are read as they are at each call, so
// waypoints added, moved or reordered by the scene are always seen.
#include "platform/object/Component.h"

#include <glm/glm.hpp>

#include <vector>

class SceneObject;

class PathContainer : public Component {
public:
  int WaypointCount() const;
  const std::vector<SceneObject*>& Waypoints() const;
  // Null outside 0 ... count - 1.
  SceneObject* Waypoint(int index) const;
  // One per waypoint: world positions, or positions local to the container's object.
  std::vector<glm::vec3> PointPositions(bool local) const;
  // The waypoint a point of a movement built from these positions stands for: each point is its
  // waypoint; a point beyond them (the closing point of a closed loop) is no waypoint, -1.
  int WaypointIndex(int pointIndex) const;
};
