/*
 * Turns a track layout into ground boxes and one water plane. Each ground span is first cut at the
 * stations where its direction changes, then a box is laid between each two neighbouring cuts. The
 * water is sized last, from the bounds of the layout's stations.
 */
#include "scenes/TrackGround.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/PrimitivePart.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>

namespace {

// Pieces on curves overlap a little, so their corners leave no slits at the outer edge.
constexpr float kOverlap = 0.4f;
// Added on all four sides, so the water is 120 units longer than the bounds on both axes.
constexpr float kWaterMargin = 60.0f;

// Radians about Y, 0 along +Z and growing toward +X, hence x before z in atan2: a step of (5, 0,
// 5) gives pi/4, which Piece turns into 45 degrees.
float ChordHeading(const glm::vec3& from, const glm::vec3& to) { return std::atan2(to.x - from.x, to.z - from.z); }

void Piece(SceneObject& ground, int index, const glm::vec3& from, const glm::vec3& to, const glm::vec3& colour) {
  const glm::vec3 flatFrom{from.x, 0.0f, from.z};
  const glm::vec3 flatTo{to.x, 0.0f, to.z};
  // Heights are dropped so that the box lies level, and its centre sinks by half the thickness: it
  // fills y = -1 to 0 and the top is the running surface.
  const glm::vec3 centre = 0.5f * (flatFrom + flatTo) - glm::vec3(0.0f, 0.5f * TrackGround::kThickness, 0.0f);
  // The overlap is shared by both ends: a 10 unit chord gives a 10.4 unit box, 0.2 past each cut.
  const float length = glm::length(flatTo - flatFrom) + kOverlap;
  SceneObject& piece = PrimitivePart::Mesh(ground, fmt::format("Ground_{:03}", index), PrimitiveMesh::Box, centre,
                                           {TrackGround::kWidth, TrackGround::kThickness, length}, colour,
                                           {0.0f, glm::degrees(ChordHeading(flatFrom, flatTo)), 0.0f})
                           .Object();
  piece.tag = "Ground";
  piece.AddComponent<BoxCollider>();
}

// The ends of the pieces over one stretch: the stretch's ends and the stations between, with the
// stations inside a straight run dropped so the run is one piece.
std::vector<float> Cuts(const TrackLayout& layout, const TrackLayout::Span& span) {
  std::vector<float> cuts{span.start};
  for (const float station : layout.Stations())
    if (station > span.start + 1e-3f && station < span.end - 1e-3f) cuts.push_back(station);
  cuts.push_back(span.end);
  std::vector<float> kept{cuts.front()};
  for (std::size_t i = 1; i + 1 < cuts.size(); ++i) {
    // Measured from the last kept cut, not the previous station. With cuts at z = 0, 10, 20 in
    // line and a bend after 20, the one at 10 is dropped and 20 is kept, giving pieces 0-20 and
    // 20-30.
    const glm::vec3 start = layout.PoseAt(kept.back()).position;
    const float before = ChordHeading(start, layout.PoseAt(cuts[i]).position);
    const float after = ChordHeading(layout.PoseAt(cuts[i]).position, layout.PoseAt(cuts[i + 1]).position);
    if (std::abs(before - after) > 1e-4f) kept.push_back(cuts[i]);
  }
  kept.push_back(cuts.back());
  return kept;
}

void Water(SceneObject& level, const TrackLayout& layout, const glm::vec3& colour) {
  // Both corners start at the origin, so the plane always covers it. Stations from x = 10 to 50
  // give -60 to 110 after the margin. The vec2's y holds world z.
  glm::vec2 low{0.0f}, high{0.0f};
  for (const float station : layout.Stations()) {
    const glm::vec3 point = layout.PoseAt(station).position;
    low = glm::min(low, glm::vec2(point.x, point.z));
    high = glm::max(high, glm::vec2(point.x, point.z));
  }
  low -= kWaterMargin;
  high += kWaterMargin;
  const glm::vec2 middle = 0.5f * (low + high);
  SceneObject& water = PrimitivePart::Mesh(level, "Water", PrimitiveMesh::Plane,
                                           {middle.x, TrackGround::kWaterLevel, middle.y},
                                           {high.x - low.x, 1.0f, high.y - low.y}, colour)
                           .Object();
  water.layer = LayerMask::NameToLayer("Water");
}

}  // namespace

void TrackGround::Build(SceneObject& level, const TrackLayout& layout, const ThemePalette& palette) {
  SceneObject& ground = PrimitivePart::Pivot(level, "Track", glm::vec3(0.0f));
  // Runs on across the spans, so piece names stay unique over the whole track.
  int index = 0;
  for (const TrackLayout::Span& span : layout.GroundSpans()) {
    const std::vector<float> cuts = Cuts(layout, span);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
      Piece(ground, index++, layout.PoseAt(cuts[i]).position, layout.PoseAt(cuts[i + 1]).position, palette.track);
  }
  Water(level, layout, palette.water);
}
