/*
 * Walks along the track in fixed steps, tries one prop on each side per step and drops those too
 * close to the track or an obstacle, then fences the ground at both ends. A prop's place, kind,
 * turn and size come from a hash of level number, slot and salt. No state is kept between calls,
 * so the same level and layout give the same scenery.
 */
#include "scenes/models/ThemeScenery.h"

#include "platform/object/SceneObject.h"
#include "scenes/models/PrimitivePart.h"
#include "scenes/models/TrackGround.h"

#include <cstdint>

namespace {

constexpr float kSpacing = 12.0f;
constexpr float kNearest = 9.0f;
constexpr float kSpread = 16.0f;
constexpr float kFenceX = 0.5f * TrackLayout::kTrackWidth + 0.3f;

// A well-mixed number in [0, 1) for each (level, slot, salt).
float Scatter(int level, int slot, int salt) {
  // Unsigned arithmetic wraps on overflow, so the result is well defined. Each input has its own
  // multiplier, so slot 1 with salt 2 does not start out like slot 2 with salt 1.
  std::uint32_t x = static_cast<std::uint32_t>(level) * 0x9E3779B9u ^ static_cast<std::uint32_t>(slot) * 0x85EBCA6Bu ^
                    static_cast<std::uint32_t>(salt) * 0xC2B2AE35u;
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  // Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 /
  // 16777216. Dividing all 32 bits could round up to 1.
  return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

// Measures on the ground plane, from the prop's middle to single points of the centre line. The
// island reaches up to 3.6 farther out than that middle at the largest size, 1.6.
bool Clear(const TrackLayout& layout, const glm::vec3& point) {
  const auto near = [&](const glm::vec3& other, float distance) {
    const glm::vec2 d{point.x - other.x, point.z - other.z};
    return glm::dot(d, d) < distance * distance;
  };
  for (const float station : layout.Stations())
    if (near(layout.PoseAt(station).position, ThemeScenery::kTrackClearance)) return false;
  // The ground goes on past both ends.
  for (const float end : {-TrackLayout::kGroundMargin, layout.Length() + TrackLayout::kGroundMargin})
    if (near(layout.PoseAt(end).position, ThemeScenery::kTrackClearance)) return false;
  for (const TrackLayout::Obstacle& obstacle : layout.Obstacles())
    if (near(layout.PoseAt(obstacle.centre).position, ThemeScenery::kObstacleClearance)) return false;
  return true;
}

// Builds upward from the pivot's origin. The trunk's height grows with `size` but its thickness
// stays 0.4. At size 1 the round crown begins at 1.4, so it covers the trunk's top at 1.6.
void Tree(SceneObject& prop, const ThemePalette& palette, float size) {
  const float trunk = 1.6f * size;
  switch (palette.tree) {
    case ThemePalette::Tree::round:
      PrimitivePart::Mesh(prop, "Trunk", PrimitiveMesh::Cylinder, {0, 0.5f * trunk, 0}, {0.4f, trunk, 0.4f},
                          palette.trunk);
      PrimitivePart::Mesh(prop, "Crown", PrimitiveMesh::Sphere, {0, trunk + 1.1f * size, 0}, glm::vec3(2.6f * size),
                          palette.foliage);
      break;
    case ThemePalette::Tree::conifer:
    case ThemePalette::Tree::snowyConifer: {
      PrimitivePart::Mesh(prop, "Trunk", PrimitiveMesh::Cylinder, {0, 0.5f * trunk, 0}, {0.4f, trunk, 0.4f},
                          palette.trunk);
      PrimitivePart::Mesh(prop, "Crown", PrimitiveMesh::Cone, {0, trunk + 1.8f * size, 0},
                          {2.4f * size, 3.6f * size, 2.4f * size}, palette.foliage);
      // The snow shares the crown's tip: at size 1 it spans 2.4 to 3.6 above the trunk. Its base
      // is 1.2 wide where the crown has narrowed to 0.8, so it lies outside the crown.
      if (palette.tree == ThemePalette::Tree::snowyConifer)
        PrimitivePart::Mesh(prop, "Snow", PrimitiveMesh::Cone, {0, trunk + 3.0f * size, 0}, glm::vec3(1.2f * size),
                            palette.foliageLight);
      break;
    }
    case ThemePalette::Tree::cactus:
      // A capsule's unit shape is 2 tall, so a scale of 1.5 makes a stem 3 tall, and the centre at
      // 1.5 puts its foot on the ground.
      PrimitivePart::Mesh(prop, "Stem", PrimitiveMesh::Capsule, {0, 1.5f * size, 0},
                          {0.7f * size, 1.5f * size, 0.7f * size}, palette.foliage);
      PrimitivePart::Mesh(prop, "Arm", PrimitiveMesh::Capsule, {0.55f * size, 1.8f * size, 0}, glm::vec3(0.4f * size),
                          palette.foliageLight);
      break;
  }
}

void Prop(SceneObject& theme, const ThemePalette& palette, const glm::vec3& at, float pick, float size, int index) {
  SceneObject& prop = PrimitivePart::Pivot(theme, "Prop_" + std::to_string(index), {at.x, 0.0f, at.z});
  // A low island in the water, below the track's height.
  const float islandTop = -1.5f;
  // Reaches down to the water's surface, so kWaterLevel must lie below -1.5 for the height to be
  // positive.
  const float islandHeight = islandTop - TrackGround::kWaterLevel;
  PrimitivePart::Mesh(prop, "Island", PrimitiveMesh::Cylinder, {0, islandTop - 0.5f * islandHeight, 0},
                      {4.5f * size, islandHeight, 4.5f * size}, palette.land);
  SceneObject& top = PrimitivePart::Pivot(prop, "Top", {0.0f, islandTop, 0.0f}, {0.0f, 360.0f * pick, 0.0f});
  // `pick` sets both the turn and the kind: trees, about seven props in ten, turn by 0 to 252
  // degrees and rocks by 252 to 360.
  if (pick < 0.7f)
    Tree(top, palette, size);
  else
    PrimitivePart::Mesh(top, "Rock", PrimitiveMesh::Sphere, {0, 0.3f * size, 0},
                        {1.8f * size, 1.0f * size, 1.4f * size}, palette.rock);
}

// Posts and two rails on both sides of the straight from `from` to `to`.
void Fence(SceneObject& theme, const TrackLayout& layout, const ThemePalette& palette, float from, float to,
           const char* name) {
  // The heading is read once, at `from`, so the fence does not follow a curve.
  const TrackPose pose = layout.PoseAt(from);
  SceneObject& fence = PrimitivePart::Pivot(theme, name, pose.position, {0.0f, pose.headingDegrees, 0.0f});
  const float length = to - from;
  for (const float x : {-kFenceX, kFenceX}) {
    for (const float y : {0.45f, 0.85f})
      PrimitivePart::Mesh(fence, "Rail", PrimitiveMesh::Box, {x, y, 0.5f * length}, {0.08f, 0.1f, length},
                          palette.fence);
    // Posts are set from the start, so the last may stand short of the rails' end: a length of 10
    // puts them at 0, 3, 6 and 9.
    for (float z = 0.0f; z <= length; z += 3.0f)
      PrimitivePart::Mesh(fence, "Post", PrimitiveMesh::Box, {x, 0.5f, z}, {0.14f, 1.0f, 0.14f}, palette.fence);
  }
}

}  // namespace

void ThemeScenery::Build(SceneObject& level, const TrackLayout& layout, const ThemePalette& palette, int levelNumber) {
  SceneObject& theme = PrimitivePart::Pivot(level, "Theme", glm::vec3(0.0f));
  int slot = 0;
  int placed = 0;
  for (float s = -TrackLayout::kGroundMargin; s <= layout.Length() + TrackLayout::kGroundMargin; s += kSpacing)
    for (const float side : {-1.0f, 1.0f}) {
      // Counted before the clearance test, so a dropped prop does not shift the hash inputs of
      // those after it. `placed` counts only props that are built, so their names have no gaps.
      ++slot;
      // From 9 to 25 off the centre line. Each draw for a slot has its own salt, or place, kind
      // and size would move together.
      const float lateral = side * (kNearest + kSpread * Scatter(levelNumber, slot, 1));
      const glm::vec3 at = layout.PointAt(s + kSpacing * Scatter(levelNumber, slot, 2), lateral);
      if (!Clear(layout, at)) continue;
      Prop(theme, palette, at, Scatter(levelNumber, slot, 3), 0.9f + 0.7f * Scatter(levelNumber, slot, 4), placed++);
    }
  Fence(theme, layout, palette, -TrackLayout::kGroundMargin, TrackLayout::kGateAt - 0.5f, "StartFence");
  Fence(theme, layout, palette, layout.Length() + 1.0f, layout.Length() + TrackLayout::kGroundMargin, "FinishFence");
}
