// The sphere cast of the opponent's obstacle probe: reach, layers, triggers, order.
#include "platform/physics/PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"

#include <gtest/gtest.h>

namespace {

constexpr int kObstacle = 11;
const LayerMask kObstacles = LayerMask::GetMask({"Obstacle"});

struct ReachCase {
  float faceAhead;  // distance from the probe's origin to the obstacle's near face
  bool hit;
  float distance;   // how far the sphere travels before it touches
};

class ProbeReach : public PhysicsFixture, public ::testing::WithParamInterface<ReachCase> {};

// The opponent's probe: radius 2 along +z over 5, so it reaches faces up to 7 ahead.
TEST_P(ProbeReach, ReachesSweepLengthPlusRadius) {
  const ReachCase& c = GetParam();
  SceneObject* obstacle = MakeBox("Pendulum", {0, 0, c.faceAhead + 0.5f}, {4, 4, 1}, kObstacle);
  const std::vector<SphereCastHit> hits = World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles);
  if (!c.hit) {
    EXPECT_TRUE(hits.empty()) << "expected no hit for a face " << c.faceAhead << " ahead, got " << hits.size();
    return;
  }
  ASSERT_EQ(hits.size(), 1u) << "expected a hit for a face " << c.faceAhead << " ahead";
  EXPECT_EQ(hits[0].object, obstacle);
  EXPECT_EQ(hits[0].collider, obstacle->GetComponent<BoxCollider>());
  EXPECT_NEAR(hits[0].distance, c.distance, 0.02f) << "face " << c.faceAhead << " ahead";
  EXPECT_NEAR(hits[0].point.z, c.faceAhead, 0.05f) << "expected the hit point on the near face";
}

INSTANTIATE_TEST_SUITE_P(SphereCast, ProbeReach,
                         ::testing::Values(ReachCase{6.5f, true, 4.5f}, ReachCase{7.5f, false, 0.0f},
                                           ReachCase{2.5f, true, 0.5f},
                                           ReachCase{1.0f, true, 0.0f}));  // overlapped at the start

TEST_F(PhysicsFixture, LayerMaskChoosesWhatTheProbeSees) {
  SceneObject* near = MakeBox("Fence", {0, 0, 3}, {4, 4, 1});
  SceneObject* far = MakeBox("Hammer", {0, 0, 5}, {4, 4, 1}, kObstacle);
  const std::vector<SphereCastHit> obstacles = World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles);
  ASSERT_EQ(obstacles.size(), 1u);
  EXPECT_EQ(obstacles[0].object, far);

  const std::vector<SphereCastHit> all = World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, LayerMask::Everything());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].object, near) << "expected the nearest first";
  EXPECT_EQ(all[1].object, far);
  EXPECT_LT(all[0].distance, all[1].distance);

  EXPECT_TRUE(World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, LayerMask::GetMask({"Water"})).empty());
}

TEST_F(PhysicsFixture, ProbeSeesTriggersOnlyWhenAsked) {
  SceneObject* zone = MakeBox("Zone", {0, 0, 4}, {4, 4, 1}, kObstacle);
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  EXPECT_TRUE(World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles).empty());
  EXPECT_EQ(World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles, QueryTriggers::Collide).size(), 1u);
}

TEST_F(PhysicsFixture, ProbeSeesObstaclesWhereTheyAreNowAndSkipsDisabledOnes) {
  SceneObject* hammer = MakeBox("Hammer", {0, 0, 20}, {4, 4, 1}, kObstacle);
  Step();
  hammer->SetPosition({0, 0, 4});
  EXPECT_EQ(World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles).size(), 1u)
      << "expected the probe to see the hammer's new place before the next step";
  hammer->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_TRUE(World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles).empty());
}

TEST_F(PhysicsFixture, ProbeSeesAnObstacleMovedBeforeTheLastStepWhereThatStepLeftIt) {
  // Moves taken into a step have their bounds worked out by the step itself, not at the move.
  SceneObject* hammer = MakeBox("Hammer", {0, 0, 20}, {4, 4, 1}, kObstacle);
  Step();
  for (const float z : {12.0f, 4.0f}) {
    hammer->SetPosition({0, 0, z});
    Step();
  }
  EXPECT_EQ(World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles).size(), 1u)
      << "expected the probe to see the hammer where the last step left it";
  EXPECT_TRUE(World().SphereCastAll({0, 0, 12}, 2, {0, 0, 1}, 5, kObstacles).empty())
      << "expected nothing left where the hammer was a step before";
}

TEST_F(PhysicsFixture, ProbeNamesEachColliderOfARigidBody) {
  SceneObject* rotator = engine.CreateObject("Rotator");
  rotator->layer = kObstacle;
  rotator->SetPosition({0, 0, 4});
  rotator->AddComponent<RigidBody>()->isKinematic = true;
  SceneObject* left = engine.CreateObject("Left", rotator);
  left->layer = kObstacle;
  left->SetLocalPosition({-1.5f, 0, 0});
  left->AddComponent<BoxCollider>();
  SceneObject* right = engine.CreateObject("Right", rotator);
  right->SetLocalPosition({1.5f, 0, 1});
  auto* arm = right->AddComponent<CapsuleCollider>();
  arm->axis = CapsuleCollider::Axis::X;

  const std::vector<SphereCastHit> obstacles = World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles);
  ASSERT_EQ(obstacles.size(), 1u) << "only the left part is on the obstacle layer";
  EXPECT_EQ(obstacles[0].collider, left->GetComponent<BoxCollider>());

  const std::vector<SphereCastHit> all = World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, LayerMask::Everything());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].object, left);
  EXPECT_EQ(all[1].object, right);
}

}  // namespace
