/*
 * Fills the list on the first frame, appending to whatever it already holds.
 */
#include "race/WayPointContainer.h"

#include "platform/object/SceneObject.h"

void WayPointContainer::OnFirstFrame() {
  for (SceneObject* child : Object().Children()) waypoints.emplace_back(child);
}
