/*
 * Sets trigger boxes across the track at distances taken from the finished TrackLayout. Build
 * walks the layout's obstacles, sharp curves and gaps. Zone wraps Volume for the camera zones,
 * adding the Obstacles record and a visible shape, while the other volumes stay bare and are told
 * apart by their tag. All of them hang under one "Zones" pivot.
 */
#include "scenes/models/TrackTriggers.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/models/PrimitivePart.h"

#include <spdlog/fmt/fmt.h>

namespace {

constexpr glm::vec4 kZoneColour{0.3f, 0.7f, 1.0f, 0.25f};

SceneObject& Volume(SceneObject& parent, std::string name, std::string tag, const TrackLayout& layout, float s,
                    float height) {
  // Only the ground position and the heading are used. With height 6 the centre is at y = 2, so
  // the box runs from -1 to 5 and its foot is sunk below the surface.
  const TrackPose pose = layout.PoseAt(s);
  // Zones stand on flat ground; the jump's take-off and landing are at ground height too.
  SceneObject& volume =
      PrimitivePart::Pivot(parent, std::move(name), {pose.position.x, 0.5f * height - 1.0f, pose.position.z},
                           {0.0f, pose.headingDegrees, 0.0f});
  volume.SetLocalScale({TrackLayout::kTrackWidth + 1.0f, height, TrackTriggers::kDepth});
  volume.tag = std::move(tag);
  volume.AddComponent<BoxCollider>()->isTrigger = true;
  return volume;
}

void Zone(SceneObject& zones, std::string name, const TrackLayout& layout, float s, int changeCamIndex,
          ModuleKind kind) {
  SceneObject& zone = Volume(zones, std::move(name), "ChangeCam", layout, s, TrackTriggers::kZoneHeight);
  // The record hides this shape at its first frame; it shows where the zone is while designing.
  auto* shape = zone.AddComponent<MeshRenderer>();
  shape->material.baseColor = kZoneColour;
  auto* record = zone.AddComponent<Obstacles>();
  record->changeCamIndex = changeCamIndex;
  record->obstacletype = TrackTriggers::ZoneType(kind);
}

}  // namespace

// Holds only for obstacle kinds, which is all that layout.Obstacles() contains; pendulam gives 0.
Obstacles::ObstacleType TrackTriggers::ZoneType(ModuleKind kind) {
  // The obstacle kinds are declared in the record's order.
  return static_cast<Obstacles::ObstacleType>(static_cast<int>(kind) - static_cast<int>(ModuleKind::pendulam));
}

void TrackTriggers::Build(SceneObject& level, const TrackLayout& layout) {
  SceneObject& zones = PrimitivePart::Pivot(level, "Zones", glm::vec3(0.0f));
  int number = 0;
  for (const TrackLayout::Obstacle& obstacle : layout.Obstacles()) {
    ++number;
    // The two zones lie 14 m before and 14 m after the obstacle's centre: 4 and 32 against 18.
    Zone(zones, fmt::format("CamZone_{:02}", number), layout, obstacle.start + TrackLayout::kCameraZoneAt, 0,
         obstacle.kind);
    Zone(zones, fmt::format("DefaultViewZone_{:02}", number), layout, obstacle.start + TrackLayout::kDefaultViewZoneAt,
         1, obstacle.kind);
  }
  number = 0;
  for (const float s : layout.SharpCurves())
    Volume(zones, fmt::format("ChangeRot_{:02}", ++number), "ChangeRot", layout, s, kZoneHeight);
  number = 0;
  // Both ends share one running count, so the second gap gets InAir_03 and InAir_04.
  for (const TrackLayout::Span& gap : layout.Gaps())
    for (const float s : {gap.start, gap.end})
      Volume(zones, fmt::format("InAir_{:02}", ++number), "InAir", layout, s, kAirHeight);
}
