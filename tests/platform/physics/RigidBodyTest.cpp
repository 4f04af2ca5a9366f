// Rigid bodies: who moves them (physics, a path, their transform), gravity, constraints, copies.
#include "platform/physics/PhysicsFixture.h"

#include "platform/object/EulerAngles.h"

#include <gtest/gtest.h>

namespace {

// The ball's underside starts 2.5 above the floor, a fall of about 0.71 s or 36 steps. The
// recorder is attached before the first step so that it counts the landing too.
TEST_F(PhysicsFixture, BodyWithGravityFallsAndRestsOnTheGround) {
  MakeGround();
  SceneObject* ball = MakeBall("Ball", {0, 3, 0}, true);
  BeginRecorder* log = Record(*ball);

  // Ten steps are 0.2 s, well short of the landing, so the speed read next is still that of free
  // fall.
  Step(10);
  // Free fall: v = g t after ten steps of 0.02 s.
  EXPECT_NEAR(ball->GetComponent<RigidBody>()->Velocity().y, -9.81f * 0.2f, 0.01f);
  EXPECT_LT(ball->Position().y, 3.0f) << "expected the pose written back to the transform";

  // These 3 s leave time to land and settle. The centre then lies one radius above the floor's top
  // at height 0.
  Step(150);
  EXPECT_NEAR(ball->Position().y, 0.5f, 0.03f) << "expected the ball of radius 0.5 resting on the floor";
  // The height alone could also be read from a ball passing 0.5 on a bounce; a speed near zero
  // shows that it has come to rest.
  EXPECT_NEAR(glm::length(ball->GetComponent<RigidBody>()->Velocity()), 0.0f, 0.05f);
  EXPECT_EQ(log->contacts.size(), 1u) << "resting on the floor is one contact, however it jitters; got "
                                      << log->contacts.size();
}

TEST_F(PhysicsFixture, GravityIsSettable) {
  EXPECT_EQ(World().Gravity(), glm::vec3(0, -9.81f, 0));
  World().SetGravity({0, -2, 0});
  SceneObject* ball = MakeBall("Ball", {0, 3, 0}, true);
  // 0.2 s under a gravity of -2 gives -0.4. The ball is made after the change, so this covers the
  // world's setting for new bodies.
  Step(10);
  EXPECT_NEAR(ball->GetComponent<RigidBody>()->Velocity().y, -0.4f, 1e-3f);
}

// With useGravity off the body takes its pose from the transform; with it on, the simulation moves
// the body and writes the pose back. The test goes through both switches on one body.
TEST_F(PhysicsFixture, GravityHandsADrivenBodyOverToPhysicsAndBack) {
  MakeGround();
  SceneObject* animal = MakeBall("Animal", {0, 2, 0}, false);
  auto* body = animal->GetComponent<RigidBody>();
  Step(20);
  // The comparison is exact on purpose: a driven body may not drift even by a rounding error.
  EXPECT_EQ(animal->Position(), glm::vec3(0, 2, 0)) << "a driven body does not fall";
  EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));

  body->useGravity = true;  // the crash
  // The drop of 1.5 from rest takes about 0.55 s, so 100 steps (2 s) cover the fall and the
  // settling.
  Step(100);
  EXPECT_NEAR(animal->Position().y, 0.5f, 0.03f);

  body->useGravity = false;  // the put-back
  // The velocity left from the simulated phase is cleared and a new place is set before the next
  // step, which must then hold that place exactly.
  body->SetVelocity(glm::vec3(0.0f));
  animal->SetPosition({5, 2, 5});
  Step(20);
  EXPECT_EQ(animal->Position(), glm::vec3(5, 2, 5));
}

TEST_F(PhysicsFixture, MovingASimulatedBodysTransformTeleportsIt) {
  // Gravity is taken from the world, not from the body: useGravity stays true because that flag is
  // what makes the body simulated here.
  World().SetGravity(glm::vec3(0.0f));
  SceneObject* ball = MakeBall("Ball", {0, 0, 0}, true);
  auto* body = ball->GetComponent<RigidBody>();
  body->SetVelocity({1, 0, 0});
  Step(10);
  EXPECT_NEAR(ball->Position().x, 0.2f, 1e-4f);
  ball->SetPosition({0, 0, 7});
  Step();
  // One step at speed 1 from x = 0 gives 0.02. A body that had kept its old place would be at
  // 0.22.
  EXPECT_NEAR(ball->Position().x, 0.02f, 1e-4f) << "expected the body to go on from where it was put";
  EXPECT_NEAR(ball->Position().z, 7.0f, 1e-4f);
  EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-4f) << "a teleport keeps the velocity";
}

// The pusher's front face starts at x = -1.5 and the crate's near face is at -0.5, so they meet
// when the pusher's centre reaches -1, at k = 10. The last position, x = 1, puts the front face at
// 1.5, well past where the crate stood.
TEST_F(PhysicsFixture, KinematicBodyFollowsItsTransformAndPushes) {
  MakeGround();
  SceneObject* pusher = MakeBox("Pusher", {-2, 0.5f, 0}, {1, 1, 1});
  auto* pusherBody = pusher->AddComponent<RigidBody>();
  pusherBody->isKinematic = true;
  SceneObject* crate = MakeBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
  crate->AddComponent<RigidBody>();
  Step(5);
  // One move per step keeps the motion even, which is what the velocity check after the loop rests
  // on.
  for (int k = 1; k <= 30; ++k) {
    pusher->SetPosition({-2.0f + 0.1f * k, 0.5f, 0});
    Step();
    // The expected value is the very expression that set the position, so exact equality holds
    // unless physics writes to the transform.
    EXPECT_EQ(pusher->Position().x, -2.0f + 0.1f * k) << "physics never moves a kinematic body";
  }
  EXPECT_NEAR(pusherBody->Velocity().x, 5.0f, 1e-3f) << "expected the velocity of the motion, 0.1 per 0.02 s";
  EXPECT_GT(crate->Position().x, 0.5f) << "expected the crate pushed along +x, got x = " << crate->Position().x;
}

TEST_F(PhysicsFixture, FrozenRotationKeepsATippingBoxUpright) {
  MakeGround();
  const glm::quat tilted = QuatFromEuler({0, 0, 30});
  // The sign of x is chosen from the constraints so that the two boxes land 8 apart and cannot
  // touch. At 30 degrees a unit box reaches 0.68 below its centre, so at height 1 it starts clear
  // of the floor.
  auto drop = [&](unsigned constraints) {
    SceneObject* box = MakeBox("Box", {constraints ? 4.0f : -4.0f, 1, 0}, {1, 1, 1});
    box->SetRotation(tilted);
    box->AddComponent<RigidBody>()->constraints = constraints;
    return box;
  };
  SceneObject* free = drop(RigidBodyConstraints::None);
  SceneObject* frozen = drop(RigidBodyConstraints::FreezeRotation);
  // The spin about y shows that the constraint also holds against an angular velocity set by hand,
  // not just against the torque of the landing.
  frozen->GetComponent<RigidBody>()->SetAngularVelocity({0, 3, 0});
  Step(100);
  // The dot of two unit quaternions is the cosine of half the angle between them, and its absolute
  // value is taken because q and -q are the same rotation. 0.99 stands for about 16 degrees; a box
  // tipped flat from 30 degrees gives cos 15 = 0.966.
  EXPECT_LT(std::abs(glm::dot(free->Rotation(), tilted)), 0.99f) << "the free box should have tipped over";
  EXPECT_NEAR(std::abs(glm::dot(frozen->Rotation(), tilted)), 1.0f, 1e-4f) << "the frozen box keeps its rotation";
}

// One explosion and the velocity it should leave after a single step. A radius of 0 means no limit
// and no falloff.
struct ExplosionCase {
  const char* name;
  glm::vec3 centre;
  float force;
  float radius;
  float upwards;
  ForceMode mode;
  float mass;
  glm::vec3 expectedVelocity;
};

class Explosion : public PhysicsFixture, public ::testing::WithParamInterface<ExplosionCase> {};

// A ball of radius 0.5 at the origin, no gravity.
TEST_P(Explosion, PushesAwayFromTheCentreWithLinearFalloff) {
  const ExplosionCase& c = GetParam();
  World().SetGravity(glm::vec3(0.0f));
  SceneObject* ball = MakeBall("Ball", {0, 0, 0}, true);
  auto* body = ball->GetComponent<RigidBody>();
  // The mass is set before the explosion, since the case in Force mode depends on it.
  body->mass = c.mass;
  body->AddExplosionForce(c.force, c.centre, c.radius, c.upwards, c.mode);
  Step();
  const glm::vec3 v = body->Velocity();
  EXPECT_NEAR(v.x, c.expectedVelocity.x, 2e-3f) << c.name;
  EXPECT_NEAR(v.y, c.expectedVelocity.y, 2e-3f) << c.name;
  EXPECT_NEAR(v.z, c.expectedVelocity.z, 2e-3f) << c.name;
  Step();
  // With no gravity and no contact nothing else may change the velocity, so a force applied a
  // second time would show up here.
  EXPECT_EQ(body->Velocity(), v) << c.name << ": an explosion acts once";
}

// The ball's bounds start 0.5 from a centre at x = -1: half of a radius of 1.
const float kRootHalf = std::sqrt(0.5f);
// Halfway out, the strength is 2 * (1 - 0.5 / 1) = 1. An upwards value of 1 acts as if the centre
// were 1 lower, so the push from (-1, -1, 0) splits evenly over x and y, 2 * 0.707 each. In Force
// mode the change is 10 * 0.02 / 2 = 0.1. The tests are named by index because the case names hold
// spaces and punctuation, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    RigidBody, Explosion,
    ::testing::Values(
        ExplosionCase{"halfway out, velocity change", {-1, 0, 0}, 2, 1, 0, ForceMode::VelocityChange, 1, {1, 0, 0}},
        ExplosionCase{
            "mass does not matter to a velocity change", {-1, 0, 0}, 2, 1, 0, ForceMode::VelocityChange, 5, {1, 0, 0}},
        ExplosionCase{"beyond the radius", {-3, 0, 0}, 2, 1, 0, ForceMode::VelocityChange, 1, {0, 0, 0}},
        ExplosionCase{
            "radius 0: full strength anywhere", {0, 0, -30}, 2, 0, 0, ForceMode::VelocityChange, 1, {0, 0, 2}},
        ExplosionCase{"upwards modifier lifts",
                      {-1, 0, 0},
                      2,
                      0,
                      1,
                      ForceMode::VelocityChange,
                      1,
                      {2 * kRootHalf, 2 * kRootHalf, 0}},
        ExplosionCase{
            "centre on the body: straight up", {0, 0, 0}, 0.8f, 0.1f, 0, ForceMode::VelocityChange, 1, {0, 0.8f, 0}},
        ExplosionCase{"a force acts over one step", {0, 0, -30}, 10, 0, 0, ForceMode::Force, 2, {0, 0, 0.1f}}),
    [](const ::testing::TestParamInfo<ExplosionCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(PhysicsFixture, ExplosionDoesNotMoveADrivenBody) {
  SceneObject* animal = MakeBall("Animal", {0, 0, 0}, false);
  // On a simulated body this would give a speed of 5 straight up, or 0.5 of height over the five
  // steps.
  animal->GetComponent<RigidBody>()->AddExplosionForce(5, {0, 0, 0}, 0, 0, ForceMode::VelocityChange);
  Step(5);
  EXPECT_EQ(animal->Position(), glm::vec3(0.0f));
}

TEST_F(PhysicsFixture, CopyGetsABodyOfItsOwn) {
  MakeGround();
  SceneObject* original = MakeBall("Animal", {0, 4, 0}, true);
  // The original must already be falling when it is copied, or the check that the copy starts at
  // rest would prove nothing.
  Step(10);
  SceneObject* copy = engine.Copy(*original);
  copy->SetPosition({3, 4, 0});
  EXPECT_EQ(copy->GetComponent<RigidBody>()->Velocity(), glm::vec3(0.0f)) << "a copy starts at rest";
  BeginRecorder* copyLog = Record(*copy);

  // The original goes before the copy falls, so the copy's landing cannot lean on the original's
  // body or collider.
  engine.Destroy(original);
  RunFrames(1);
  Step(150);
  EXPECT_NEAR(copy->Position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(copy->Position().y, 0.5f, 0.03f) << "expected the copy to fall and land by itself";
  EXPECT_EQ(copyLog->contacts.size(), 1u);
}

TEST_F(PhysicsFixture, ColliderFollowsItsObjectsScale) {
  MakeGround();
  SceneObject* ball = MakeBall("Ball", {0, 3, 0}, true);
  // The factors differ on purpose: with 3 on y alone the radius becomes 0.5 * 3 = 1.5 in every
  // direction.
  ball->SetLocalScale({1, 3, 1});
  SceneObject* crate = engine.CreateObject("Crate");
  SceneObject* inner = MakeBox("Inner", {6, 3, 0}, {1, 1, 1});
  crate->SetLocalScale({2, 2, 2});
  inner->SetParent(crate, false);
  // The local position is set after the parenting, so it counts in the crate's scaled frame: (3,
  // 1.5) times 2 is (6, 3). The body sits on the crate and the collider on its child, so the
  // child's height shows how the whole falls.
  inner->SetLocalPosition({3, 1.5f, 0});
  crate->AddComponent<RigidBody>();
  Step(150);
  EXPECT_NEAR(ball->Position().y, 1.5f, 0.03f) << "a sphere takes the largest scale factor: radius 1.5";
  EXPECT_NEAR(inner->Position().y, 1.0f, 0.03f) << "a box of 1 under a scale of 2 is 2 high";
}

}  // namespace

// The mask belongs to the crate's body and names the pusher's layer alone, so the ground on layer
// 0 goes on carrying the crate.
TEST_F(PhysicsFixture, IgnoredLayersPassThroughABodyAndTheGroundStillHoldsIt) {
  // A kinematic pusher on the obstacle layer sweeps through a crate that ignores that layer, also
  // when the crate starts ignoring it while the two already touch; taken back, the pusher pushes.
  constexpr int kObstacleLayer = 11;
  MakeGround();
  SceneObject* pusher = MakeBox("Pusher", {-1.0f, 0.5f, 0}, {1, 1, 1}, kObstacleLayer);
  pusher->AddComponent<RigidBody>()->isKinematic = true;
  SceneObject* crate = MakeBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
  auto* body = crate->AddComponent<RigidBody>();
  // Pusher and crate start face to face at x = -0.5. These steps let them touch before the layer
  // is ignored.
  Step(5);
  body->ignoredLayers = LayerMask::Of(kObstacleLayer);
  for (int k = 1; k <= 30; ++k) {
    pusher->SetPosition({-1.0f + 0.1f * k, 0.5f, 0});
    Step();
  }
  EXPECT_NEAR(crate->Position().x, 0.0f, 0.02f) << "expected the pusher to pass through the crate";
  EXPECT_NEAR(crate->Position().y, 0.5f, 0.03f) << "expected the crate still standing on the ground";

  // The pusher has ended at x = 2, its near face 1 away from the crate, so the mask is lifted
  // while the two are apart and the way back brings a fresh contact at x = 1.
  body->ignoredLayers = LayerMask();
  for (int k = 1; k <= 30; ++k) {
    pusher->SetPosition({2.0f - 0.1f * k, 0.5f, 0});
    Step();
  }
  EXPECT_LT(crate->Position().x, -0.5f) << "expected the crate pushed again once it no longer ignores the layer";
}
