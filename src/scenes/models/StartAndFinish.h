#pragma once
// The two ends of the track: the starting gate, whose doors swing open forward when its animation is
// switched on (by `StartingGate` 3 s in, or by the countdown's "GO"), and the finish line where the
// paths end. Neither has colliders: they are never in an animal's way.
#include "scenes/models/ThemePalette.h"
#include "scenes/models/TrackLayout.h"

class SceneObject;

class StartAndFinish {
public:
  static constexpr float kOpeningSeconds = 0.9f;
  static constexpr float kDoorsOpenDegrees = 100.0f;
  static constexpr float kArchHeight = 4.2f;

  static SceneObject& BuildGate(SceneObject& level, const TrackLayout& layout);
  static SceneObject& BuildFinishLine(SceneObject& level, const TrackLayout& layout, const ThemePalette& palette);
};
