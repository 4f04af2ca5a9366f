/*
 * Builds the gate and the finish line as pivots at a pose of the track, with their parts laid out
 * in the pivot's own frame: X across the track, Z along it. Both get the same arch; the gate adds
 * hinged doors with an opening clip, the finish a checkered strip. The clip addresses the doors by
 * object name, so the names in both places must match.
 */
#include "scenes/models/StartAndFinish.h"

#include "platform/anim/AnimationController.h"
#include "platform/object/SceneObject.h"
#include "race/StartingGate.h"
#include "scenes/models/PrimitivePart.h"

namespace {

constexpr float kHalfWidth = 0.5f * TrackLayout::kTrackWidth;
// Half a metre outside the track's edge; the posts are 0.4 wide, which leaves 0.3 free beside it.
constexpr float kPostX = kHalfWidth + 0.5f;
constexpr glm::vec3 kGateColour{0.93f, 0.93f, 0.9f};
constexpr glm::vec3 kDoorColour{0.85f, 0.2f, 0.16f};
constexpr glm::vec3 kDark{0.08f, 0.08f, 0.09f};
constexpr int kCheckerColumns = 8;

SceneObject& Placed(SceneObject& level, const char* name, const TrackPose& pose) {
  return PrimitivePart::Pivot(level, name, pose.position, {0.0f, pose.headingDegrees, 0.0f});
}

// Two posts and a banner over the track.
void Arch(SceneObject& root, const glm::vec3& colour, const glm::vec3& banner) {
  for (const float x : {-kPostX, kPostX})
    PrimitivePart::Mesh(root, "Post", PrimitiveMesh::Box, {x, 0.5f * StartAndFinish::kArchHeight, 0.0f},
                        {0.4f, StartAndFinish::kArchHeight, 0.4f}, colour);
  // Ends flush with the posts' outer faces, and is centred on their tops, so its lower edge hangs
  // at 3.8.
  PrimitivePart::Mesh(root, "Banner", PrimitiveMesh::Box, {0.0f, StartAndFinish::kArchHeight, 0.0f},
                      {2.0f * kPostX + 0.4f, 0.8f, 0.25f}, banner);
}

AnimationClip OpeningClip() {
  AnimationClip clip("open", StartAndFinish::kOpeningSeconds, WrapMode::Once);
  const float t = StartAndFinish::kOpeningSeconds;
  // The left door's leaf points right (+X) and turns it forward by a negative turn about Y.
  clip.SetCurve("LeftDoor", AnimatedProperty::EulerY, Curve({{0.0f, 0.0f}, {t, -StartAndFinish::kDoorsOpenDegrees}}));
  // The right leaf points left (-X), so the same forward swing needs the opposite sign.
  clip.SetCurve("RightDoor", AnimatedProperty::EulerY, Curve({{0.0f, 0.0f}, {t, StartAndFinish::kDoorsOpenDegrees}}));
  return clip;
}

}  // namespace

SceneObject& StartAndFinish::BuildGate(SceneObject& level, const TrackLayout& layout) {
  SceneObject& gate = Placed(level, "StartingGate", layout.PoseAt(TrackLayout::kGateAt));
  Arch(gate, kGateColour, kDoorColour);
  for (const float side : {-1.0f, 1.0f}) {
    // The pivot is the hinge at the track's edge. The leaf is 0.05 shorter than half the track and
    // centred in that half, leaving 0.025 at the hinge and 0.05 between the closed leaves.
    SceneObject& door =
        PrimitivePart::Pivot(gate, side < 0.0f ? "LeftDoor" : "RightDoor", {side * kHalfWidth, 0.0f, 0.0f});
    PrimitivePart::Mesh(door, "Leaf", PrimitiveMesh::Box, {-side * 0.5f * kHalfWidth, 1.1f, 0.0f},
                        {kHalfWidth - 0.05f, 2.2f, 0.2f}, kDoorColour);
  }
  // Held until `StartingGate` or the countdown switches it on.
  gate.AddComponent<AnimationController>(OpeningClip())->SetEnabled(false);
  gate.AddComponent<StartingGate>();
  return gate;
}

SceneObject& StartAndFinish::BuildFinishLine(SceneObject& level, const TrackLayout& layout,
                                             const ThemePalette& palette) {
  SceneObject& finish = Placed(level, "FinishLine", layout.PoseAt(layout.Length()));
  Arch(finish, palette.fence, kDark);
  const float tile = TrackLayout::kTrackWidth / kCheckerColumns;
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < kCheckerColumns; ++column) {
      // Centres lie evenly about the middle: column 0 is 3.5 tiles to the left, column 7 is 3.5 to
      // the right.
      const float x = -kHalfWidth + tile * (static_cast<float>(column) + 0.5f);
      // The two rows meet exactly at the finish, one before it and one after.
      const float z = tile * (static_cast<float>(row) - 0.5f);
      PrimitivePart::Mesh(finish, "Tile", PrimitiveMesh::Plane, {x, 0.02f, z}, {tile, 1.0f, tile},
                          (row + column) % 2 == 0 ? kGateColour : kDark);
    }
  return finish;
}
