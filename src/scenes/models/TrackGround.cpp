#include "scenes/models/TrackGround.h"

#include "platform/object/Engine.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/models/PrimitivePart.h"
#include "scenes/models/TrackBridge.h"

#include <spdlog/fmt/fmt.h>

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The colliders on curves overlap a little, so the surface under the lanes has no seam.
constexpr float kOverlap = 0.4f;
constexpr float kWaterMargin = 60.0f;
constexpr float kHalfWidth = 0.5f * TrackGround::kWidth;

float ChordHeading(const glm::vec3& from, const glm::vec3& to) { return std::atan2(to.x - from.x, to.z - from.z); }
glm::vec3 Flat(const glm::vec3& point) { return {point.x, 0.0f, point.z}; }
glm::vec3 ForwardOf(float heading) { return {std::sin(heading), 0.0f, std::cos(heading)}; }
glm::vec3 RightOf(float heading) { return {std::cos(heading), 0.0f, -std::sin(heading)}; }

// The turn from one heading to the next, to the right positive, within half a turn.
float Turn(float from, float to) { return std::remainder(to - from, glm::two_pi<float>()); }

// A box between the heights `bottom` and `top`, `across` wide and `along` long, turned to `heading`.
void Slab(SceneObject& ground, std::string name, const glm::vec3& centre, float top, float bottom, float across,
          float along, float heading, const glm::vec3& colour) {
  PrimitivePart::Mesh(ground, std::move(name), PrimitiveMesh::Box, {centre.x, 0.5f * (top + bottom), centre.z},
                      {across, top - bottom, along}, colour, {0.0f, glm::degrees(heading), 0.0f});
}

// What the animals stand on: a box collider over one chord, drawn by the tops and slabs instead.
void Standing(SceneObject& ground, int index, const glm::vec3& from, const glm::vec3& to) {
  SceneObject* piece = ground.GetEngine().CreateObject(fmt::format("Ground_{:03}", index), &ground);
  piece->layer = ground.layer;
  piece->SetLocalPosition(0.5f * (from + to) - glm::vec3(0.0f, 0.5f * TrackGround::kThickness, 0.0f));
  piece->SetLocalEulerAngles({0.0f, glm::degrees(ChordHeading(from, to)), 0.0f});
  piece->SetLocalScale({TrackGround::kWidth, TrackGround::kThickness, glm::length(to - from) + kOverlap});
  piece->tag = "Ground";
  piece->AddComponent<BoxCollider>();
}

// The drawn ground over one stretch through `points` (flat, one chord between each two), numbered from
// `first`; a joint has the number of the top after it.
void DrawStretch(SceneObject& ground, const std::vector<glm::vec3>& points, int first, const glm::vec3& colour) {
  const std::size_t chords = points.size() - 1;
  std::vector<float> headings;
  for (std::size_t i = 0; i < chords; ++i) headings.push_back(ChordHeading(points[i], points[i + 1]));
  // How far each top stops short of a joint: its inner corner then lies on the joint's bisector, where
  // the next top's inner corner is. None at the stretch's ends.
  std::vector<float> shortBy(points.size(), 0.0f);
  for (std::size_t k = 1; k < chords; ++k)
    shortBy[k] = kHalfWidth * std::tan(0.5f * std::abs(Turn(headings[k - 1], headings[k])));

  for (std::size_t i = 0; i < chords; ++i) {
    const glm::vec3 forward = ForwardOf(headings[i]);
    const glm::vec3 start = points[i] + shortBy[i] * forward;
    const glm::vec3 end = points[i + 1] - shortBy[i + 1] * forward;
    const glm::vec3 centre = 0.5f * (start + end);
    const float length = glm::length(end - start);
    const int number = first + static_cast<int>(i);
    PrimitivePart::Mesh(ground, fmt::format("GroundTop_{:03}", number), PrimitiveMesh::Plane, centre,
                        {TrackGround::kWidth, 1.0f, length}, colour, {0.0f, glm::degrees(headings[i]), 0.0f});
    Slab(ground, fmt::format("GroundBody_{:03}", number), centre, -TrackGround::kBodyDrop, -TrackGround::kThickness,
         TrackGround::kWidth, length, headings[i], colour);
  }

  // The wedge between two tops at a joint opens on the outer side: a slab along the joint's bisector
  // from the bevel between the two outer corners in to the shared inner corner fills it from below.
  for (std::size_t k = 1; k < chords; ++k) {
    const float turn = Turn(headings[k - 1], headings[k]);
    const float outward = turn > 0.0f ? -1.0f : 1.0f;
    const glm::vec3 outerBefore =
        points[k] - shortBy[k] * ForwardOf(headings[k - 1]) + outward * kHalfWidth * RightOf(headings[k - 1]);
    const glm::vec3 outerAfter =
        points[k] + shortBy[k] * ForwardOf(headings[k]) + outward * kHalfWidth * RightOf(headings[k]);
    const glm::vec3 inner =
        points[k] - shortBy[k] * ForwardOf(headings[k - 1]) - outward * kHalfWidth * RightOf(headings[k - 1]);
    const glm::vec3 bevelMiddle = 0.5f * (outerBefore + outerAfter);
    const float depth = glm::length(bevelMiddle - inner);
    Slab(ground, fmt::format("GroundJoint_{:03}", first + static_cast<int>(k)), 0.5f * (bevelMiddle + inner),
         -TrackGround::kJointDrop, -TrackGround::kThickness, depth, glm::length(outerAfter - outerBefore),
         ChordHeading(outerBefore, outerAfter), colour);
  }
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
    const glm::vec3 start = layout.PoseAt(kept.back()).position;
    const float before = ChordHeading(start, layout.PoseAt(cuts[i]).position);
    const float after = ChordHeading(layout.PoseAt(cuts[i]).position, layout.PoseAt(cuts[i + 1]).position);
    if (std::abs(before - after) > 1e-4f) kept.push_back(cuts[i]);
  }
  kept.push_back(cuts.back());
  return kept;
}

void Water(SceneObject& level, const TrackLayout& layout, const glm::vec3& colour) {
  glm::vec2 low{0.0f}, high{0.0f};
  for (const float station : layout.Stations()) {
    const glm::vec3 point = layout.PoseAt(station).position;
    low = glm::min(low, glm::vec2(point.x, point.z));
    high = glm::max(high, glm::vec2(point.x, point.z));
  }
  low -= kWaterMargin;
  high += kWaterMargin;
  const glm::vec2 middle = 0.5f * (low + high);
  SceneObject& water =
      PrimitivePart::Mesh(level, "Water", PrimitiveMesh::Plane, {middle.x, TrackGround::kWaterLevel, middle.y},
                          {high.x - low.x, 1.0f, high.y - low.y}, colour)
          .Object();
  water.layer = LayerMask::NameToLayer("Water");
}

}  // namespace

void TrackGround::Build(SceneObject& level, const TrackLayout& layout, const ThemePalette& palette) {
  SceneObject& ground = PrimitivePart::Pivot(level, "Track", glm::vec3(0.0f));
  int pieces = 0;
  for (const TrackLayout::Span& span : layout.GroundSpans()) {
    std::vector<glm::vec3> points;
    for (const float cut : Cuts(layout, span)) points.push_back(Flat(layout.PoseAt(cut).position));
    DrawStretch(ground, points, pieces, palette.track);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) Standing(ground, pieces++, points[i], points[i + 1]);
  }
  if (!layout.Bridges().empty()) {
    SceneObject& bridges = PrimitivePart::Pivot(level, "Bridges", glm::vec3(0.0f));
    int number = 0;
    for (const TrackLayout::Span& bridge : layout.Bridges()) {
      // A bridge is a straight run: one piece from bank to bank.
      Standing(ground, pieces++, Flat(layout.PoseAt(bridge.start).position), Flat(layout.PoseAt(bridge.end).position));
      TrackBridge::Build(bridges, layout, bridge, ++number);
    }
  }
  Water(level, layout, palette.water);
}
