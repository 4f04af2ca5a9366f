/*
 * Reads the waypoints straight from the object's children and keeps no copy, so an index holds
 * only until the children change.
 */
#include "platform/path/PathContainer.h"

#include "platform/object/SceneObject.h"

int PathContainer::WaypointCount() const { return Object().ChildCount(); }

const std::vector<SceneObject*>& PathContainer::Waypoints() const { return Object().Children(); }

SceneObject* PathContainer::Waypoint(int index) const { return Object().Child(index); }

std::vector<glm::vec3> PathContainer::PointPositions(bool local) const {
  std::vector<glm::vec3> positions;
  positions.reserve(Waypoints().size());
  for (const SceneObject* waypoint : Waypoints())
    positions.push_back(local ? waypoint->LocalPosition() : waypoint->Position());
  return positions;
}

int PathContainer::WaypointIndex(int pointIndex) const {
  // With 4 waypoints, 0 to 3 map to themselves, and 4, the closing point, gives -1.
  return pointIndex >= 0 && pointIndex < WaypointCount() ? pointIndex : -1;
}
