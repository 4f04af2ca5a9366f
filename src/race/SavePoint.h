#pragma once
// Putting a crashed animal back on its path, the same for the player's animal and the opponent. The
// save-point tables hold one entry per counted obstacle zone, so the entry is `obstacleCount` - 1;
// before the first counted zone (-1) there is no entry, and the animal goes back to the start of its
// path instead: the first waypoint, with the progress bar at 0.
#include "platform/object/Ref.h"

#include <optional>
#include <vector>

class PathContainer;
class RigidBody;
class SceneObject;

class SavePoint {
public:
  // Still and driven by its path again: velocities zeroed and gravity off, the collider standing up
  // again. Only rotation about Z stays frozen, so the animal cannot roll over sideways while the path
  // carries it.
  static void Hold(RigidBody* body);
  // The pose of save point `index` of `checkPoints`, or of the first waypoint of `path` for -1.
  // An index the table does not cover leaves the animal where it is.
  static void PlaceAt(SceneObject& animal, const std::vector<Ref<SceneObject>>& checkPoints, int index,
                      const PathContainer* path);
  // The progress-bar value stored with save point `index` (0 for -1); none when the table lacks it.
  static std::optional<float> ProgressAt(const std::vector<float>& checkPointPos, int index);
};
