#pragma once
// The theme's scenery beside the track: trees and rocks on little islands in the water, and fences
// along the start and the finish. Placement is scattered by a hash of the level number, so a level
// looks the same in every run without drawing from the race's random numbers. Nothing here collides
// or stands within reach of the track and its obstacles' mechanisms.
#include "scenes/models/ThemePalette.h"
#include "scenes/models/TrackLayout.h"

class SceneObject;

class ThemeScenery {
public:
  // Props keep this far from the centre line, and from an obstacle's middle.
  static constexpr float kTrackClearance = 8.0f;
  static constexpr float kObstacleClearance = 16.0f;

  static void Build(SceneObject& level, const TrackLayout& layout, const ThemePalette& palette, int levelNumber);
};
