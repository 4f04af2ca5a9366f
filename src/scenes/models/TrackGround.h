#pragma once
// The ground the animals run on and the water below it.
//
// What the animals stand on: boxes tagged "Ground" ("Ground_NNN") with static colliders and no mesh,
// their tops at y = 0: one per straight stretch, one per station step on curves, one along each
// bridge, none over a jump gap. On curves they overlap a little, so the surface under the lanes has no
// seam.
//
// What is drawn, so that no two faces at the same height overlap (coplanar overlaps flicker where a
// box's side meets the other's top) and the outer edge of a curve shows no slit:
//   GroundTop_NNN    a flat top at y = 0 over each piece, shortened at each curve joint so that two
//                    tops meet exactly at the inner edge and never overlap;
//   GroundJoint_NNN  under each curve joint, a slab whose top, kJointDrop below the tops, shows through
//                    the wedge the tops leave open at the outer side; its outer face is the edge's bevel;
//   GroundBody_NNN   under each top, its sides and thickness, its top kBodyDrop below the tops, under
//                    the slabs'.
// The tops have no sides of their own, and the slabs below them sit at distinct heights, so wherever
// a surface shows it is the highest one there by a depth the depth buffer resolves, and through the
// drops at the edges only the same flat ground colour shows.
//
// Bridges are drawn by TrackBridge under "Bridges" beside "Track"; the land's ends at a bridge are its
// banks.
//
// The water is a plane below everything, on the "Water" layer, with no collider: an animal that falls
// drops past it out of view.
#include "scenes/models/ThemePalette.h"
#include "scenes/models/TrackLayout.h"

class SceneObject;

class TrackGround {
public:
  static constexpr float kWidth = TrackLayout::kTrackWidth + 1.0f;
  static constexpr float kThickness = 1.0f;
  static constexpr float kJointDrop = 0.02f;
  static constexpr float kBodyDrop = 0.04f;
  static constexpr float kWaterLevel = -4.0f;

  static void Build(SceneObject& level, const TrackLayout& layout, const ThemePalette& palette);
};
