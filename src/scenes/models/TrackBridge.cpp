#include "scenes/models/TrackBridge.h"

#include "scenes/models/PrimitivePart.h"
#include "scenes/models/TrackGround.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>

namespace {

// Weathered wood whatever the theme: two tones of boards so they read one by one.
constexpr glm::vec3 kPlank{0.66f, 0.48f, 0.29f};
constexpr glm::vec3 kPlankDark{0.57f, 0.40f, 0.23f};
constexpr glm::vec3 kFrame{0.38f, 0.25f, 0.14f};
constexpr glm::vec3 kRail{0.50f, 0.34f, 0.19f};

constexpr float kHalfDeck = 0.5f * TrackBridge::kDeckWidth;
constexpr float kBeamX = kHalfDeck - 0.6f;
constexpr float kBeamWidth = 0.3f;
constexpr float kBeamDepth = 0.35f;
// Just under the boards, not touching: faces at one height flicker.
constexpr float kBeamTop = -TrackBridge::kPlankThickness - 0.01f;
constexpr float kBeamBottom = kBeamTop - kBeamDepth;
// Into the banks' bodies, where they are hidden.
constexpr float kBeamIntoBank = 0.5f;
constexpr float kPostSide = 0.14f;
constexpr float kPostX = kHalfDeck + 0.5f * kPostSide;
constexpr float kPostBottom = kBeamBottom;
// Clear of the banks' end faces.
constexpr float kEndPostAt = 0.1f + 0.5f * kPostSide;
constexpr float kRailThickness = 0.1f;
constexpr float kCapDepth = 0.25f;
constexpr float kPierDiameter = 0.4f;

void Boards(SceneObject& bridge, float length) {
  const int count = std::max(1, static_cast<int>(std::lround(length / TrackBridge::kPlankPitch)));
  const float pitch = length / static_cast<float>(count);
  for (int i = 0; i < count; ++i)
    PrimitivePart::Mesh(bridge, fmt::format("Plank_{:02}", i + 1), PrimitiveMesh::Box,
                        {0.0f, -0.5f * TrackBridge::kPlankThickness, (static_cast<float>(i) + 0.5f) * pitch},
                        {TrackBridge::kDeckWidth, TrackBridge::kPlankThickness, pitch - TrackBridge::kSlit},
                        i % 2 == 0 ? kPlank : kPlankDark);
}

void Frame(SceneObject& bridge, float length) {
  for (const float x : {-kBeamX, kBeamX})
    PrimitivePart::Mesh(bridge, "Beam", PrimitiveMesh::Box, {x, 0.5f * (kBeamTop + kBeamBottom), 0.5f * length},
                        {kBeamWidth, kBeamDepth, length + 2.0f * kBeamIntoBank}, kFrame);
  if (length < TrackBridge::kPierFrom) return;
  const float capTop = kBeamBottom - 0.01f;
  const float capBottom = capTop - kCapDepth;
  PrimitivePart::Mesh(bridge, "Cap", PrimitiveMesh::Box, {0.0f, 0.5f * (capTop + capBottom), 0.5f * length},
                      {2.0f * kBeamX + 0.6f, kCapDepth, 0.4f}, kFrame);
  // From below the water line into the cap, so neither end shows.
  const float pierBottom = TrackGround::kWaterLevel - 0.5f;
  const float pierTop = capBottom + 0.1f;
  for (const float x : {-kBeamX, kBeamX})
    PrimitivePart::Mesh(bridge, "Pier", PrimitiveMesh::Cylinder, {x, 0.5f * (pierTop + pierBottom), 0.5f * length},
                        {kPierDiameter, pierTop - pierBottom, kPierDiameter}, kFrame);
}

void Sides(SceneObject& bridge, float length) {
  const int gaps = std::max(1, static_cast<int>(std::ceil(length / TrackBridge::kPostSpacing)));
  // The rails run through the posts, whose tops stand clear of the upper one's.
  const float postHeight = TrackBridge::kRailHeight + kRailThickness - kPostBottom;
  for (const float x : {-kPostX, kPostX}) {
    for (int i = 0; i <= gaps; ++i) {
      const float z = kEndPostAt + (length - 2.0f * kEndPostAt) * static_cast<float>(i) / static_cast<float>(gaps);
      PrimitivePart::Mesh(bridge, "Post", PrimitiveMesh::Box, {x, kPostBottom + 0.5f * postHeight, z},
                          {kPostSide, postHeight, kPostSide}, kFrame);
    }
    // From the middle of one end post to the other's, so no end face lies in a post's.
    for (const float y : {0.5f * TrackBridge::kRailHeight, TrackBridge::kRailHeight})
      PrimitivePart::Mesh(bridge, "Rail", PrimitiveMesh::Box, {x, y, 0.5f * length},
                          {kRailThickness, kRailThickness, length - 2.0f * kEndPostAt}, kRail);
  }
}

}  // namespace

void TrackBridge::Build(SceneObject& parent, const TrackLayout& layout, const TrackLayout::Span& span, int number) {
  const TrackPose pose = layout.PoseAt(span.start);
  SceneObject& bridge = PrimitivePart::Pivot(parent, fmt::format("Bridge_{:02}", number), pose.position,
                                             {0.0f, pose.headingDegrees, 0.0f});
  const float length = span.end - span.start;
  Boards(bridge, length);
  Frame(bridge, length);
  Sides(bridge, length);
}
