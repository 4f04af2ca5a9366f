#pragma once
// The ground the animals run on and the water below it. Ground pieces are boxes tagged "Ground" with
// static colliders, their tops at y = 0: one per straight stretch, one per station step on curves,
// none over a jump gap. The water is a plane below everything, on the "Water" layer, with no collider:
// an animal that falls drops past it out of view.
#include "scenes/ThemePalette.h"
#include "scenes/TrackLayout.h"

class SceneObject;

class TrackGround {
public:
  static constexpr float kWidth = TrackLayout::kTrackWidth + 1.0f;
  static constexpr float kThickness = 1.0f;
  static constexpr float kWaterLevel = -4.0f;

  static void Build(SceneObject& level, const TrackLayout& layout, const ThemePalette& palette);
};
