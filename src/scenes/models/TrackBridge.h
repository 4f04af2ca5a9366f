#pragma once
// A plank bridge over one water crossing of the track, drawn from primitives. Nothing of it collides:
// the animals stand on the undrawn "Ground" box TrackGround lays along it, whose top is the deck's.
//
//   Bridge_NN     at the crossing's start, turned along the track (local +Z across the water)
//   ├─ Plank_NN   boards across the deck, tops at ground height, with slits of water between them
//   ├─ Beam       two, under the boards along the bridge, their ends sunk into the banks
//   ├─ Post       on both sides, outside the boards' ends
//   ├─ Rail       two on each side, low: below the animals' backs
//   └─ Pier, Cap  under a long bridge's middle, from the water up to the beams
#include "scenes/models/TrackLayout.h"

class SceneObject;

class TrackBridge {
public:
  // The lanes at kLaneOffset either side with room for the animals' bodies.
  static constexpr float kDeckWidth = 7.0f;
  static constexpr float kPlankThickness = 0.12f;
  static constexpr float kPlankPitch = 0.55f;
  static constexpr float kSlit = 0.07f;
  static constexpr float kRailHeight = 0.7f;
  static constexpr float kPostSpacing = 1.5f;
  // Bridges at least this long stand on piers in the middle.
  static constexpr float kPierFrom = 7.0f;

  // `number` counts the level's bridges from 1.
  static void Build(SceneObject& parent, const TrackLayout& layout, const TrackLayout::Span& span, int number);
};
