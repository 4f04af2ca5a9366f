// The sphere cast of the opponent's obstacle probe: reach, layers, triggers, order.
#include "platform/physics/PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"

#include <gtest/gtest.h>

namespace {

constexpr int kObstacle = 11;
// The boxes are put on the layer by number and the casts filter by name, so "Obstacle" must be the
// name of layer 11 or these tests find nothing.
const LayerMask kObstacles = LayerMask::GetMask({"Obstacle"});

// The distance is the travel of the sphere's centre, the face's distance less the radius, and 0
// when the sphere overlaps the face from the start.
struct ReachCase {
  float faceAhead;  // distance from the probe's origin to the obstacle's near face
  bool hit;
  float distance;  // how far the sphere travels before it touches
};

class ProbeReach : public PhysicsFixture, public ::testing::WithParamInterface<ReachCase> {};

// The opponent's probe: radius 2 along +z over 5, so it reaches faces up to 7 ahead.
TEST_P(ProbeReach, ReachesSweepLengthPlusRadius) {
  const ReachCase& c = GetParam();
  // The box is 1 thick, so its centre lies 0.5 behind the near face. No step runs before the cast;
  // the query has to take in the new box by itself.
  SceneObject* obstacle = MakeBox("Pendulum", {0, 0, c.faceAhead + 0.5f}, {4, 4, 1}, kObstacle);
  const std::vector<SphereCastHit> hits = World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles);
  if (!c.hit) {
    EXPECT_TRUE(hits.empty()) << "expected no hit for a face " << c.faceAhead << " ahead, got " << hits.size();
    return;
  }
  // This has to stop the test on failure, because the checks below index the first hit.
  ASSERT_EQ(hits.size(), 1u) << "expected a hit for a face " << c.faceAhead << " ahead";
  EXPECT_EQ(hits[0].object, obstacle);
  EXPECT_EQ(hits[0].collider, obstacle->GetComponent<BoxCollider>());
  EXPECT_NEAR(hits[0].distance, c.distance, 0.02f) << "face " << c.faceAhead << " ahead";
  // This holds for the overlapped case too: the distance is 0 there, yet the point still lies on
  // the face at z = 1.
  EXPECT_NEAR(hits[0].point.z, c.faceAhead, 0.05f) << "expected the hit point on the near face";
}

// With radius 2 and a sweep of 5, a face at 6.5 is touched after 4.5 and one at 7.5 lies past the
// reach of 7.
INSTANTIATE_TEST_SUITE_P(SphereCast, ProbeReach,
                         ::testing::Values(ReachCase{6.5f, true, 4.5f}, ReachCase{7.5f, false, 0.0f},
                                           ReachCase{2.5f, true, 0.5f},
                                           ReachCase{1.0f, true, 0.0f}));  // overlapped at the start

TEST_F(PhysicsFixture, LayerMaskChoosesWhatTheProbeSees) {
  // The fence stands in front of the hammer on the default layer. The first cast must look past
  // it, and the cast over all layers must report both, since a hit does not end the sweep.
  SceneObject* near = MakeBox("Fence", {0, 0, 3}, {4, 4, 1});
  SceneObject* far = MakeBox("Hammer", {0, 0, 5}, {4, 4, 1}, kObstacle);
  const std::vector<SphereCastHit> obstacles = World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles);
  ASSERT_EQ(obstacles.size(), 1u);
  EXPECT_EQ(obstacles[0].object, far);

  const std::vector<SphereCastHit> all = World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, LayerMask::Everything());
  // The near faces are at 2.5 and 4.5, so the sphere touches them after 0.5 and 2.5.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].object, near) << "expected the nearest first";
  EXPECT_EQ(all[1].object, far);
  EXPECT_LT(all[0].distance, all[1].distance);

  // A mask whose layer holds none of the objects gives an empty result.
  EXPECT_TRUE(World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, LayerMask::GetMask({"Water"})).empty());
}

TEST_F(PhysicsFixture, ProbeSeesTriggersOnlyWhenAsked) {
  SceneObject* zone = MakeBox("Zone", {0, 0, 4}, {4, 4, 1}, kObstacle);
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  // Without the last argument a cast passes over triggers, though the zone is on the right layer
  // and within reach.
  EXPECT_TRUE(World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles).empty());
  EXPECT_EQ(World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles, QueryTriggers::Collide).size(), 1u);
}

TEST_F(PhysicsFixture, ProbeSeesObstaclesWhereTheyAreNowAndSkipsDisabledOnes) {
  SceneObject* hammer = MakeBox("Hammer", {0, 0, 20}, {4, 4, 1}, kObstacle);
  // The step settles the hammer in the world at z = 20, out of the probe's reach. The move after
  // it is not stepped, so the cast has to pick it up.
  Step();
  hammer->SetPosition({0, 0, 4});
  EXPECT_EQ(World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles).size(), 1u)
      << "expected the probe to see the hammer's new place before the next step";
  // Disabling also has to count at once, again with no step between the change and the cast.
  hammer->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_TRUE(World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles).empty());
}

TEST_F(PhysicsFixture, ProbeSeesAnObstacleMovedBeforeTheLastStepWhereThatStepLeftIt) {
  // Moves taken into a step have their bounds worked out by the step itself, not at the move.
  SceneObject* hammer = MakeBox("Hammer", {0, 0, 20}, {4, 4, 1}, kObstacle);
  Step();
  // Each move is followed by its own step, so the cast finds no move waiting and depends on the
  // bounds that the step left behind.
  for (const float z : {12.0f, 4.0f}) {
    hammer->SetPosition({0, 0, z});
    Step();
  }
  EXPECT_EQ(World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles).size(), 1u)
      << "expected the probe to see the hammer where the last step left it";
  // This probe covers z from 10 to 19, which takes in the hammer's place at 12 but stops short of
  // its first place, whose near face was at 19.5.
  EXPECT_TRUE(World().SphereCastAll({0, 0, 12}, 2, {0, 0, 1}, 5, kObstacles).empty())
      << "expected nothing left where the hammer was a step before";
}

TEST_F(PhysicsFixture, ProbeNamesEachColliderOfARigidBody) {
  SceneObject* rotator = engine.CreateObject("Rotator");
  rotator->layer = kObstacle;
  rotator->SetPosition({0, 0, 4});
  // The body is on the parent and the colliders are on its children. A hit must name the child
  // that was touched, not the object that owns the body.
  rotator->AddComponent<RigidBody>()->isKinematic = true;
  SceneObject* left = engine.CreateObject("Left", rotator);
  left->layer = kObstacle;
  left->SetLocalPosition({-1.5f, 0, 0});
  left->AddComponent<BoxCollider>();
  SceneObject* right = engine.CreateObject("Right", rotator);
  // This part keeps the default layer although its parent is on the obstacle layer: the mask is
  // matched against the collider's own object. It lies 1 further along z than the left part, which
  // fixes the order of the hits.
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

TEST_F(PhysicsFixture, ProbeStartingInsideABodyOffItsMaskSeesOnlyWhatIsOnIt) {
  // The bot's probe starts inside its own animal's body.
  SceneObject* animal = MakeBall("Animal", {0, 0, 0}, false);
  // The near face is at 4.5, so the hammer is touched after 2.5 and comes behind the animal when
  // all layers are asked for.
  SceneObject* hammer = MakeBox("Hammer", {0, 0, 5}, {4, 4, 1}, kObstacle);
  const std::vector<SphereCastHit> obstacles = World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, kObstacles);
  ASSERT_EQ(obstacles.size(), 1u);
  EXPECT_EQ(obstacles[0].object, hammer);

  const std::vector<SphereCastHit> all = World().SphereCastAll({0, 0, 0}, 2, {0, 0, 1}, 5, LayerMask::Everything());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].object, animal);
  EXPECT_EQ(all[0].distance, 0.0f) << "expected the body it starts in at distance 0";
  EXPECT_EQ(all[1].object, hammer);
}

// A world of every kind of thing a cast tells apart: layers, a trigger, a rigid body of two parts on
// different layers, something overlapped at the start.
class SphereCastBatch : public PhysicsFixture {
protected:
  // Along z the fence fills 2.5 to 3.5, the hammer 5.5 to 6.5 and the zone 8.5 to 9.5. The rigid
  // body stands aside at x = 6, outside the sweeps along x = 0.
  void SetUp() override {
    MakeBox("Fence", {0, 0, 3}, {4, 4, 1});
    hammer = MakeBox("Hammer", {0.5f, 0, 6}, {4, 4, 1}, kObstacle);
    MakeBox("Zone", {0, 0, 9}, {4, 4, 1}, kObstacle)->GetComponent<BoxCollider>()->isTrigger = true;
    SceneObject* rotator = engine.CreateObject("Rotator");
    rotator->SetPosition({6, 0, 4});
    rotator->AddComponent<RigidBody>()->isKinematic = true;
    SceneObject* arm = MakeBox("Arm", {0, 0, 0}, {1, 1, 1}, kObstacle);
    arm->SetParent(rotator, false);
    // Local positions are set after the parenting. The arm ends up at (5.5, 0, 4) and the hub at
    // (6.5, 0, 5.5), one on each side of x = 6, so a cast along that line meets both, the arm
    // first.
    arm->SetLocalPosition({-0.5f, 0, 0});
    SceneObject* hub = MakeBox("Hub", {0, 0, 0}, {1, 1, 1});
    hub->SetParent(rotator, false);
    hub->SetLocalPosition({0.5f, 0, 1.5f});
    Step();
  }

  // Kept because one of the tests moves the hammer after setup.
  SceneObject* hammer = nullptr;
  // The tests pick results by position (0, 4, 5 and the last), so a new cast inserted in between
  // shifts what they check. The last one must go on meeting nothing.
  const std::vector<SphereCast> casts{
      {{0, 0, 0}, 2, {0, 0, 1}, 12, LayerMask::Everything()},
      {{0, 0, 0}, 2, {0, 0, 1}, 12, kObstacles},
      {{0, 0, 0}, 2, {0, 0, 1}, 12, kObstacles, QueryTriggers::Collide},
      {{0, 0, 3}, 0.5f, {0, 0, 1}, 8, LayerMask::Everything()},  // starts inside the fence
      {{6, 0, 0}, 0.5f, {0, 0, 1}, 8, LayerMask::Everything()},
      {{6, 0, 0}, 0.5f, {0, 0, 1}, 8, kObstacles},
      {{0, 0, 12}, 1, {0, 0, -1}, 12, LayerMask::Everything()},
      {{0, 0, 0}, 1, {0, 0, 1}, 0, LayerMask::Everything()},    // no sweep: only what it overlaps
      {{20, 0, 0}, 1, {0, 0, 1}, 12, LayerMask::Everything()},  // meets nothing
  };
};

// Results come back in the order of the casts, one list for each, and every list must equal that
// of the same cast made alone.
TEST_F(SphereCastBatch, SeesWhatEachCastSeesAlone) {
  const std::vector<std::vector<SphereCastHit>> batch = World().SphereCastBatch(casts);
  ASSERT_EQ(batch.size(), casts.size());
  for (std::size_t i = 0; i < casts.size(); ++i) {
    const SphereCast& c = casts[i];
    const std::vector<SphereCastHit> alone =
        World().SphereCastAll(c.origin, c.radius, c.direction, c.maxDistance, c.layerMask, c.triggers);
    // The sizes must agree before the inner loop, which indexes both lists by the same h.
    ASSERT_EQ(batch[i].size(), alone.size())
        << "cast " << i << ": expected " << alone.size() << " hits, got " << batch[i].size();
    for (std::size_t h = 0; h < alone.size(); ++h) {
      EXPECT_EQ(batch[i][h].collider, alone[h].collider) << "cast " << i << ", hit " << h;
      // Distances and points are compared exactly: a batch may not differ from a single cast even
      // by rounding.
      EXPECT_EQ(batch[i][h].distance, alone[h].distance) << "cast " << i << ", hit " << h;
      EXPECT_EQ(batch[i][h].point, alone[h].point) << "cast " << i << ", hit " << h;
    }
  }
  // Fixed counts are needed besides the comparison, which would also pass if both ways of casting
  // missed the same things. The zone is not counted here, being a trigger.
  EXPECT_EQ(batch[0].size(), 2u) << "expected the fence and the hammer in the first cast's way";
  EXPECT_EQ(batch[4].size(), 2u) << "expected both parts of the rigid body";
  EXPECT_EQ(batch[5].size(), 1u) << "expected only the body's part on the obstacle layer";
  EXPECT_TRUE(batch.back().empty());
  EXPECT_TRUE(World().SphereCastBatch({}).empty());
}

TEST_F(SphereCastBatch, SeesCollidersAndBodiesMovedJustBeforeIt) {
  SceneObject* animal = MakeBall("Animal", {20, 0, 4}, false);
  World().SphereCastBatch(casts);  // a query leaves the world synced; the moves come after it
  // The hammer is a collider without a rigid body and the animal has one, so both kinds of move
  // are covered. The hammer goes behind the animal's old place, so a stale animal would appear as
  // an extra hit in the first probe.
  hammer->SetPosition({20, 0, 8});
  animal->SetPosition({-20, 0, 4});
  const std::vector<SphereCast> probes{{{20, 0, 0}, 1, {0, 0, 1}, 12, LayerMask::Everything()},
                                       {{-20, 0, 0}, 1, {0, 0, 1}, 12, LayerMask::Everything()},
                                       {{0, 0, 0}, 2, {0, 0, 1}, 12, kObstacles}};
  const std::vector<std::vector<SphereCastHit>> hits = World().SphereCastBatch(probes);
  ASSERT_EQ(hits[0].size(), 1u) << "expected the hammer where it went, not the animal where it was";
  EXPECT_EQ(hits[0][0].object, hammer);
  // The near face is now at 7.5, less the radius of 1.
  EXPECT_NEAR(hits[0][0].distance, 6.5f, 0.02f);
  ASSERT_EQ(hits[1].size(), 1u) << "expected the animal's body where it went";
  EXPECT_EQ(hits[1][0].object, animal);
  for (const SphereCastHit& hit : hits[2])
    EXPECT_NE(hit.object, hammer) << "expected nothing left where the hammer was";
}

TEST_F(PhysicsFixture, BodySetAfterAQueryStepsAsSet) {
  // A step after a query finds most bodies as the query left them; what was set in between counts.
  World().SetGravity(glm::vec3(0.0f));
  // One simulated body and one driven by its transform, since each takes its changes into the step
  // in its own way.
  SceneObject* ball = MakeBall("Ball", {0, 0, 0}, true);
  SceneObject* animal = MakeBall("Animal", {0, 0, 10}, false);
  Step();
  // The result is dropped; the cast is made for its effect on the world's state, and its sweep
  // passes both bodies.
  World().SphereCastAll({0, 0, -5}, 1, {0, 0, 1}, 20, LayerMask::Everything());
  ball->GetComponent<RigidBody>()->SetVelocity({1, 0, 0});
  animal->SetPosition({0, 0, 12});
  Step(10);
  EXPECT_NEAR(ball->Position().x, 0.2f, 1e-4f) << "expected the velocity set after the query to move the ball";
  EXPECT_EQ(animal->Position(), glm::vec3(0, 0, 12));
  // The sweep covers z from 12 to 16. The animal at 12 reaches to 12.5 and is hit; at its old
  // place, 10, it would reach no further than 10.5 and be missed.
  const std::vector<SphereCastHit> hits = World().SphereCastAll({0, 0, 15}, 1, {0, 0, -1}, 2, LayerMask::Everything());
  ASSERT_EQ(hits.size(), 1u) << "expected the animal's body where it was put";
  EXPECT_EQ(hits[0].object, animal);
}

}  // namespace
