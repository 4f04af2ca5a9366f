// The ground of every shipped level as it is drawn and stood on: the flat tops never overlap, each
// curve joint's wedge is filled from just below and bevels the outer edge, nothing drawn collides, the
// drawn surface leaves no slit anywhere along the land, and each bridge is boarded between low rails.
#include "scenes/models/TrackGround.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/ShippedLevels.h"
#include "scenes/models/TrackBridge.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr float kTolerance = 0.001f;

// A piece as seen from above: its corners on the ground, in the order around it, and its top's height.
struct Footprint {
  std::string name;
  std::array<glm::vec2, 4> corners{};
  float top = 0.0f;
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  glm::vec2 centre{0.0f};
  float reach = 0.0f;  // from the centre to the farthest corner
};

Footprint FootprintOf(const SceneObject& piece) {
  Footprint footprint{piece.name};
  const glm::vec2 around[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 corner = piece.TransformPoint({around[i].x, 0.5f, around[i].y});
    footprint.corners[i] = {corner.x, corner.z};
  }
  footprint.top = piece.TransformPoint({0.0f, 0.5f, 0.0f}).y;
  footprint.centre = 0.5f * (footprint.corners[0] + footprint.corners[2]);
  footprint.reach = glm::distance(footprint.corners[0], footprint.corners[2]) / 2.0f;
  if (const auto* renderer = piece.GetComponent<MeshRenderer>()) {
    footprint.mesh = renderer->mesh;
    // A plane is its top.
    if (renderer->mesh == PrimitiveMesh::Plane) footprint.top = piece.Position().y;
  }
  return footprint;
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// How far `point` lies inside the convex polygon (negative: outside by that much).
template <std::size_t N>
float Inside(const std::array<glm::vec2, N>& polygon, glm::vec2 point) {
  float sign = Cross(polygon[1] - polygon[0], polygon[2] - polygon[1]) > 0.0f ? 1.0f : -1.0f;
  float depth = 1e9f;
  for (std::size_t i = 0; i < N; ++i) {
    const glm::vec2 edge = polygon[(i + 1) % N] - polygon[i];
    depth = std::min(depth, sign * Cross(edge, point - polygon[i]) / glm::length(edge));
  }
  return depth;
}

// How deep two convex footprints overlap: the least overlap of their projections on the edges' normals.
float Overlap(const Footprint& a, const Footprint& b) {
  float least = 1e9f;
  for (const Footprint* owner : {&a, &b})
    for (int i = 0; i < 4; ++i) {
      const glm::vec2 edge = owner->corners[(i + 1) % 4] - owner->corners[i];
      const glm::vec2 axis = glm::normalize(glm::vec2(-edge.y, edge.x));
      float lowA = 1e9f, highA = -1e9f, lowB = 1e9f, highB = -1e9f;
      for (const glm::vec2 corner : a.corners) {
        lowA = std::min(lowA, glm::dot(axis, corner));
        highA = std::max(highA, glm::dot(axis, corner));
      }
      for (const glm::vec2 corner : b.corners) {
        lowB = std::min(lowB, glm::dot(axis, corner));
        highB = std::max(highB, glm::dot(axis, corner));
      }
      least = std::min(least, std::min(highA, highB) - std::max(lowA, lowB));
    }
  return least;
}

class TrackGroundTest : public EngineFixture, public ::testing::WithParamInterface<int> {
protected:
  void SetUp() override {
    ASSERT_NE(ShippedLevels(), nullptr);
    layout.emplace(ShippedLevels()->Level(GetParam()));
    level = engine.CreateObject("Level");
    TrackGround::Build(*level, *layout, ThemePalette{});
    for (SceneObject* piece : level->FindChild("Track")->Children()) {
      const std::string& name = piece->name;
      const int number = std::stoi(name.substr(name.find('_') + 1));
      if (name.starts_with("GroundTop_"))
        tops[number] = FootprintOf(*piece);
      else if (name.starts_with("GroundJoint_"))
        joints[number] = FootprintOf(*piece);
      else if (name.starts_with("GroundBody_"))
        bodies[number] = FootprintOf(*piece);
      else
        standing.push_back(piece);
    }
  }

  bool Covered(glm::vec2 point) const {
    for (const auto* pieces : {&tops, &joints})
      for (const auto& [number, piece] : *pieces)
        if (glm::distance(piece.centre, point) < piece.reach + kTolerance && Inside(piece.corners, point) > -kTolerance)
          return true;
    return false;
  }

  SceneObject* level = nullptr;
  std::optional<TrackLayout> layout;
  std::map<int, Footprint> tops, joints, bodies;
  std::vector<SceneObject*> standing;
};

TEST_P(TrackGroundTest, FlatTopsMeetWithoutOverlapping) {
  ASSERT_GT(tops.size(), 10u);
  for (const auto& [number, top] : tops) {
    EXPECT_EQ(top.mesh, PrimitiveMesh::Plane) << top.name << ": expected a flat top without sides";
    EXPECT_NEAR(top.top, 0.0f, 1e-6f) << top.name;
  }
  for (auto a = tops.begin(); a != tops.end(); ++a)
    for (auto b = std::next(a); b != tops.end(); ++b)
      EXPECT_LT(Overlap(a->second, b->second), kTolerance)
          << "expected " << a->second.name << " and " << b->second.name << " apart, got an overlap of "
          << Overlap(a->second, b->second) << " m";
}

// At a curve joint the tops share their inner corner; the wedge between them on the outer side lies on
// the joint's slab, whose outer face joins the two outer corners, and the slab shows nowhere else.
TEST_P(TrackGroundTest, EachCurveJointFillsTheWedgeBetweenItsTopsFromJustBelow) {
  int curveJoints = 0;
  for (const auto& [number, joint] : joints) {
    ASSERT_TRUE(tops.contains(number - 1) && tops.contains(number)) << joint.name << ": expected tops on both sides";
    const Footprint& before = tops.at(number - 1);
    const Footprint& after = tops.at(number);
    // A top's corners 2 and 3 are at its end, 0 and 1 at its start; 1 and 2 on one side, 0 and 3 on the other.
    const bool innerOnSide03 = glm::distance(before.corners[3], after.corners[0]) < kTolerance;
    const bool innerOnSide12 = glm::distance(before.corners[2], after.corners[1]) < kTolerance;
    ASSERT_TRUE(innerOnSide03 != innerOnSide12) << joint.name << ": expected the tops to share exactly one corner";
    const glm::vec2 inner = innerOnSide03 ? before.corners[3] : before.corners[2];
    const glm::vec2 outerBefore = innerOnSide03 ? before.corners[2] : before.corners[3];
    const glm::vec2 outerAfter = innerOnSide03 ? after.corners[1] : after.corners[0];
    const std::array<glm::vec2, 3> wedge{inner, outerBefore, outerAfter};
    for (const glm::vec2 corner : wedge)
      EXPECT_GT(Inside(joint.corners, corner), -kTolerance) << joint.name << ": expected the wedge on the slab";
    for (const glm::vec2 corner : joint.corners)
      EXPECT_TRUE(Inside(before.corners, corner) > -kTolerance || Inside(after.corners, corner) > -kTolerance ||
                  Inside(wedge, corner) > -kTolerance)
          << joint.name << ": expected the slab within the ground's outline, a corner sticks out by "
          << -std::max({Inside(before.corners, corner), Inside(after.corners, corner), Inside(wedge, corner)}) << " m";
    EXPECT_LT(joint.top, 0.0f) << joint.name;
    // Deep enough that the depth buffer tells it from the tops far down the track (no speckles), close
    // enough to read as the same ground through the wedge.
    EXPECT_GT(joint.top, -0.05f) << joint.name << ": expected the slab just below the tops, got " << joint.top;
    EXPECT_LT(joint.top, -0.01f) << joint.name << ": expected the slab clearly below the tops, got " << joint.top;
    ++curveJoints;
  }
  EXPECT_GT(curveJoints, 0) << "expected the level's curves to have joints";
  // Under each top, its sides: the same outline, lower than any slab it meets.
  for (const auto& [number, top] : tops) {
    ASSERT_TRUE(bodies.contains(number)) << top.name << ": expected its body";
    const Footprint& body = bodies.at(number);
    for (int i = 0; i < 4; ++i) EXPECT_LT(glm::distance(body.corners[i], top.corners[i]), kTolerance) << body.name;
    for (const int next : {number, number + 1})
      if (joints.contains(next)) {
        EXPECT_LT(body.top, joints.at(next).top) << body.name;
      }
  }
}

// The animals stand on undrawn boxes tagged "Ground"; nothing drawn takes part in physics.
TEST_P(TrackGroundTest, OnlyTheUndrawnGroundCollides) {
  ASSERT_FALSE(standing.empty());
  for (const SceneObject* piece : standing) {
    EXPECT_EQ(piece->tag, "Ground") << piece->name;
    EXPECT_NE(piece->GetComponent<Collider>(), nullptr) << piece->name;
    EXPECT_EQ(piece->GetComponent<MeshRenderer>(), nullptr) << piece->name << ": expected it undrawn";
  }
  for (const MeshRenderer* drawn : level->GetComponentsInChildren<MeshRenderer>(true))
    EXPECT_EQ(drawn->Object().GetComponent<Collider>(), nullptr)
        << drawn->Object().name << ": expected no collider on what is drawn";
}

// From above the drawn ground covers the whole width all along the track, jump gaps and bridges aside.
TEST_P(TrackGroundTest, TheDrawnGroundLeavesNoSlit) {
  // The chords cut inside the arcs by a few centimetres at the edges.
  const float half = 0.5f * TrackGround::kWidth - 0.1f;
  for (float s = -TrackLayout::kGroundMargin + 0.5f; s < layout->Length() + TrackLayout::kGroundMargin - 0.5f;
       s += 0.5f) {
    bool overWater = false;
    for (const auto* crossings : {&layout->Gaps(), &layout->Bridges()})
      for (const TrackLayout::Span& crossing : *crossings)
        overWater = overWater || (s > crossing.start - 0.5f && s < crossing.end + 0.5f);
    if (overWater) continue;
    for (float lateral = -half; lateral <= half + 1e-4f; lateral += half / 4.0f) {
      const glm::vec3 point = layout->PointAt(s, lateral);
      ASSERT_TRUE(Covered({point.x, point.z}))
          << "expected ground drawn at s = " << s << ", " << lateral << " m across";
    }
  }
}

// A bridge seen from above: boards across the lanes from bank to bank with only narrow slits between
// them, their tops at the ground's height, and a low rail along each side outside the lanes.
TEST_P(TrackGroundTest, EachBridgeIsBoardedFromBankToBankBetweenLowRails) {
  SceneObject* bridges = level->FindChild("Bridges");
  if (layout->Bridges().empty()) {
    EXPECT_EQ(bridges, nullptr) << "expected no bridges drawn on a level without any";
    return;
  }
  ASSERT_NE(bridges, nullptr);
  ASSERT_EQ(bridges->ChildCount(), static_cast<int>(layout->Bridges().size()));
  for (std::size_t i = 0; i < layout->Bridges().size(); ++i) {
    const TrackLayout::Span span = layout->Bridges()[i];
    const SceneObject& bridge = *bridges->Child(static_cast<int>(i));
    SCOPED_TRACE(bridge.name);
    std::vector<Footprint> planks, rails;
    for (const SceneObject* part : bridge.Children()) {
      if (part->name.starts_with("Plank_")) planks.push_back(FootprintOf(*part));
      if (part->name == "Rail") rails.push_back(FootprintOf(*part));
    }
    ASSERT_GE(planks.size(), 4u) << "expected boards across the bridge";
    for (const Footprint& plank : planks) EXPECT_NEAR(plank.top, 0.0f, 1e-5f) << plank.name;
    // Along each lane and its animal's width, the boards leave no slit wider than TrackBridge::kSlit.
    for (const float lateral : {-TrackLayout::kLaneOffset - 0.8f, -TrackLayout::kLaneOffset + 0.8f,
                                TrackLayout::kLaneOffset - 0.8f, TrackLayout::kLaneOffset + 0.8f}) {
      float uncovered = 0.0f;
      for (float s = span.start; s <= span.end; s += 0.01f) {
        const glm::vec3 point = layout->PointAt(s, lateral);
        const bool boarded = std::any_of(planks.begin(), planks.end(), [&](const Footprint& plank) {
          return Inside(plank.corners, {point.x, point.z}) > -kTolerance;
        });
        uncovered = boarded ? 0.0f : uncovered + 0.01f;
        ASSERT_LE(uncovered, TrackBridge::kSlit + 0.015f) << "expected boards under the lane at s = " << s;
      }
    }
    // A low rail on each side, beyond the boards' ends and below the animals' backs.
    int left = 0, right = 0;
    for (const Footprint& rail : rails) {
      const glm::vec3 middle = layout->PoseAt(0.5f * (span.start + span.end)).position;
      const float across =
          glm::dot(glm::vec3(rail.centre.x, 0.0f, rail.centre.y) - middle, layout->PoseAt(span.start).right);
      EXPECT_GT(std::abs(across), 0.5f * TrackBridge::kDeckWidth) << "expected the rails outside the deck";
      EXPECT_GT(rail.top, 0.2f);
      EXPECT_LE(rail.top, 1.0f) << "expected low rails, got one " << rail.top << " m high";
      (across < 0.0f ? left : right) += 1;
    }
    EXPECT_GE(left, 1) << "expected a rail on the left";
    EXPECT_GE(right, 1) << "expected a rail on the right";
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, TrackGroundTest, ::testing::Range(1, 21),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
