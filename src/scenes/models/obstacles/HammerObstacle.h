#pragma once
// "hammer": a hammer on a pivot beside the track, held upright, that slams down flat across both lanes,
// lies there `hold` seconds and lifts back up, once every `period` seconds. Upright it stands clear of
// the track and of the opponent's probe.
#include "scenes/content/LevelRecipe.h"

class SceneObject;

class HammerObstacle {
public:
  static constexpr float kPivotX = 5.0f;
  static constexpr float kPivotHeight = 0.9f;
  static constexpr float kHandleLength = 8.0f;
  // Upright, tipped a little away from the track.
  static constexpr float kRaisedDegrees = 100.0f;

  static void Build(SceneObject& root, const TrackModule& module);
};
