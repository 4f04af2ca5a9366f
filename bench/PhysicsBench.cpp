// One physics step of a race-sized world: two path-driven animals running down the track, 40 swinging
// obstacle parts, 60 trigger zones and the ground; through the engine's physics world and, for
// comparison, the same world built on Bullet directly. The "with probes" pair adds what a race frame
// asks between steps: the obstacles moved on, and each animal's probe, a sphere swept ahead of it
// against the obstacles' layer.
#include "platform/object/Engine.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cmath>
#include <vector>

namespace {

// Times one physics step of two worlds that are driven by the same scripted poses, one through the
// engine and one on Bullet directly. RaceLayout computes the poses from an index and a step number
// alone, so both worlds see the same layout at the same step. Each Step() raises its world's own
// counter, overwrites the poses and then advances physics by kStep, and Probe() queries around the
// counter that Step() left. A benchmark builds its world once, outside the timed loop, and carries
// the counter on through it.
constexpr float kStep = 0.02f;
constexpr float kTrackLength = 400.0f;
constexpr int kParts = 40;
constexpr int kZones = 60;
const glm::vec3 kPartSize{3.0f, 0.6f, 0.6f};
const glm::vec3 kZoneSize{8.0f, 4.0f, 1.0f};
constexpr int kObstacleLayer = 11;
constexpr float kProbeRadius = 0.5f;
constexpr float kProbeReach = 6.0f;

// Where everything is at a given step, shared by both worlds.
struct RaceLayout {
  static glm::vec3 Animal(int which, int step) {
    // With 0.4 units a step and 0.02 s a step an animal runs 20 units a second. The remainder
    // sends it back to the start: step 999 gives z 399.6, step 1000 gives 0.
    return {which == 0 ? -2.0f : 2.0f, 0.0f, std::fmod(0.4f * static_cast<float>(step), kTrackLength)};
  }
  // A pendulum arm hanging 2 below its pivot, swinging ±60° about the track.
  static glm::quat PartRotation(int part, int step) {
    // The part number shifts the phase in radians, so neighbouring arms are at different points of
    // their swing.
    const float swing = glm::radians(60.0f) * std::sin(0.05f * static_cast<float>(step) + static_cast<float>(part));
    return glm::angleAxis(swing, glm::vec3(0, 0, 1));
  }
  static glm::vec3 PartPosition(int part, int step) {
    const glm::vec3 pivot{part % 2 ? -2.0f : 2.0f, 3.0f, 10.0f + 9.5f * static_cast<float>(part)};
    // The offset turns with the arm, which keeps the box centre 2 from the pivot: at swing 0 it is
    // at y 1, at 60 degrees at y 2 and about 1.73 to the side.
    return pivot + PartRotation(part, step) * glm::vec3(0, -2.0f, 0);
  }
  static glm::vec3 Zone(int zone) { return {0.0f, 2.0f, 5.0f + 6.5f * static_cast<float>(zone)}; }
  // Where an animal's probe starts: at its chest, looking down the track.
  static glm::vec3 Probe(int which, int step) { return Animal(which, step) + glm::vec3(0, 0.8f, 0.8f); }
};

class EngineRace {
public:
  EngineRace() : world_(engine_.Facility<PhysicsWorld>()) {
    SceneObject* ground = engine_.CreateObject("Ground");
    ground->tag = "Ground";
    ground->SetPosition({0, -0.5f, kTrackLength / 2});
    // The top of the ground lies at y 0, as it is 1 thick and centred at -0.5. The extra 20 of
    // length reaches 10 past each end of the track.
    ground->AddComponent<BoxCollider>()->size = {20, 1, kTrackLength + 20};
    for (int which = 0; which < 2; ++which) {
      animals_[which] = engine_.CreateObject("Animal");
      animals_[which]->AddComponent<RigidBody>()->useGravity = false;
      SceneObject* body = engine_.CreateObject("animalCollider", animals_[which]);
      body->SetLocalPosition({0, 0.6f, 0});
      body->AddComponent<CapsuleCollider>()->height = 1.2f;
    }
    for (int part = 0; part < kParts; ++part) {
      parts_.push_back(engine_.CreateObject("Arm"));
      parts_.back()->layer = kObstacleLayer;
      parts_.back()->AddComponent<BoxCollider>()->size = kPartSize;
    }
    for (int zone = 0; zone < kZones; ++zone) {
      SceneObject* object = engine_.CreateObject("Zone");
      object->SetPosition(RaceLayout::Zone(zone));
      auto* collider = object->AddComponent<BoxCollider>();
      collider->size = kZoneSize;
      collider->isTrigger = true;
    }
  }

  // The counter goes up first, so the first call uses layout step 1, and every pose is set before
  // the physics advances.
  void Step() {
    ++step_;
    for (int which = 0; which < 2; ++which) animals_[which]->SetPosition(RaceLayout::Animal(which, step_));
    MoveParts(step_);
    world_.StepPhysics(kStep);
  }

  // The obstacles half a step on, then both probes in one batch; the hits found.
  std::size_t Probe() {
    // Takes the arms to the pose that the next Step() will set again, while the probes below still
    // start from the animals' current step.
    MoveParts(step_ + 1);
    std::array<SphereCast, 2> casts;
    for (int which = 0; which < 2; ++which)
      casts[which] = {
          RaceLayout::Probe(which, step_), kProbeRadius, {0, 0, 1}, kProbeReach, LayerMask::Of(kObstacleLayer)};
    std::size_t hits = 0;
    for (const auto& found : world_.SphereCastBatch(casts)) hits += found.size();
    return hits;
  }

private:
  void MoveParts(int step) {
    for (int part = 0; part < kParts; ++part) {
      parts_[part]->SetPosition(RaceLayout::PartPosition(part, step));
      parts_[part]->SetRotation(RaceLayout::PartRotation(part, step));
    }
  }

  // Must stay declared before world_, which the constructor binds to a facility of this engine.
  Engine engine_;
  PhysicsWorld& world_;
  std::array<SceneObject*, 2> animals_{};
  std::vector<SceneObject*> parts_;
  int step_ = 0;
};

void BM_PhysicsStepRaceWorld(benchmark::State& state) {
  EngineRace race;
  // Ten untimed steps keep the first-time work of a new world out of the measurement. All four
  // benchmarks do the same, so timing starts at layout step 11 in each.
  for (int warm = 0; warm < 10; ++warm) race.Step();
  for (auto _ : state) race.Step();
}
BENCHMARK(BM_PhysicsStepRaceWorld);

void BM_PhysicsStepWithProbesRaceWorld(benchmark::State& state) {
  EngineRace race;
  for (int warm = 0; warm < 10; ++warm) race.Step();
  for (auto _ : state) {
    race.Step();
    benchmark::DoNotOptimize(race.Probe());
  }
}
BENCHMARK(BM_PhysicsStepWithProbesRaceWorld);

}  // namespace

// The comparison needs Bullet's include folder on the bench target.
#if __has_include(<btBulletDynamicsCommon.h>)
#include <btBulletDynamicsCommon.h>

#include <memory>

namespace {

// The component order changes here: glm's quaternion constructor takes w first, so the default is
// no rotation, while btQuaternion takes w last.
btTransform Pose(const glm::vec3& position, const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                     btVector3(position.x, position.y, position.z));
}

btVector3 Half(const glm::vec3& size) { return btVector3(size.x / 2, size.y / 2, size.z / 2); }

class BulletRace {
public:
  BulletRace() {
    Add(std::make_unique<btBoxShape>(btVector3(10, 0.5f, kTrackLength / 2 + 10)), Pose({0, -0.5f, kTrackLength / 2}),
        0);
    for (int which = 0; which < 2; ++which) {
      // Bullet's capsule height leaves out the round ends: 0.2 plus twice the radius 0.5 gives 1.2
      // in all, the height set in EngineRace.
      animals_[which] = Add(std::make_unique<btCapsuleShape>(0.5f, 0.2f), Pose(RaceLayout::Animal(which, 0)), 1);
      // Has to follow Add(), because adding a body to the world gives it the world's gravity.
      animals_[which]->setGravity(btVector3(0, 0, 0));
      // Step() zeroes the velocities each time, so Bullet would otherwise take the body for
      // resting and put it to sleep.
      animals_[which]->setActivationState(DISABLE_DEACTIVATION);
    }
    for (int part = 0; part < kParts; ++part) {
      btRigidBody* arm = Add(std::make_unique<btBoxShape>(Half(kPartSize)), Pose(RaceLayout::PartPosition(part, 0)), 0);
      arm->setUserIndex(kObstacleLayer);
      // Mass 0 made the arm static. It is moved by hand at each step, so the static flag is
      // exchanged for the kinematic one.
      arm->setCollisionFlags((arm->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
      arm->setActivationState(DISABLE_DEACTIVATION);
      parts_.push_back(arm);
    }
    for (int zone = 0; zone < kZones; ++zone) {
      btRigidBody* volume = Add(std::make_unique<btBoxShape>(Half(kZoneSize)), Pose(RaceLayout::Zone(zone)), 0);
      // Contacts with a zone are still found, and so counted in Step(), but they push nothing: the
      // counterpart of isTrigger.
      volume->setCollisionFlags(volume->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
  }

  ~BulletRace() {
    // bodies_ is declared after world_ and so destroyed before it; without this the world would be
    // torn down holding pointers to deleted bodies.
    for (const auto& body : bodies_) world_.removeRigidBody(body.get());
  }

  int Step() {
    ++step_;
    for (int which = 0; which < 2; ++which) {
      // The capsule is the body itself here, not a child object, so the 0.6 lift of EngineRace's
      // collider is added to the pose. Zeroing the velocities then drops whatever the last step's
      // contacts gave the body.
      animals_[which]->setCenterOfMassTransform(Pose(RaceLayout::Animal(which, step_) + glm::vec3(0, 0.6f, 0)));
      animals_[which]->setLinearVelocity(btVector3(0, 0, 0));
      animals_[which]->setAngularVelocity(btVector3(0, 0, 0));
    }
    MoveParts(step_);
    // With 0 substeps Bullet advances by the whole kStep in a single step, with no time saved up
    // or interpolated between calls.
    world_.stepSimulation(kStep, 0, kStep);
    int touching = 0;
    for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
      const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(m);
      // A manifold can also keep points that are still slightly apart. Only those at distance 0 or
      // less count, so points at -0.01 and 0.01 add 1.
      for (int c = 0; c < manifold->getNumContacts(); ++c) touching += manifold->getContactPoint(c).getDistance() <= 0;
    }
    return touching;
  }

  // What the engine's probes do, done directly: the moved obstacles re-bounded, then for each probe the
  // overlaps where it starts and the hits along its sweep.
  std::size_t Probe() {
    MoveParts(step_ + 1);
    // setWorldTransform leaves the broadphase bounds as they were, so the queries below would look
    // for the arms where the last step had them.
    for (btRigidBody* part : parts_) world_.updateSingleAabb(part);
    btSphereShape sphere(kProbeRadius);
    std::size_t hits = 0;
    for (int which = 0; which < 2; ++which) {
      const glm::vec3 origin = RaceLayout::Probe(which, step_);
      btCollisionObject probe;
      probe.setCollisionShape(&sphere);
      probe.setWorldTransform(Pose(origin));
      // Both callbacks are made anew for each probe, as their counts start at 0 and are added to
      // the total once.
      ObstacleOverlaps overlaps;
      world_.contactTest(&probe, overlaps);
      ObstacleHits sweep;
      world_.convexSweepTest(&sphere, Pose(origin), Pose(origin + glm::vec3(0, 0, kProbeReach)), sweep);
      hits += overlaps.hits + sweep.hits;
    }
    return hits;
  }

private:
  static bool IsObstacle(const btBroadphaseProxy* proxy) {
    // The user index stands in for the engine's layer: the constructor sets it on the arms only,
    // which keeps the ground, zones and animals out of both queries.
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex() == kObstacleLayer;
  }
  struct ObstacleOverlaps : btCollisionWorld::ContactResultCallback {
    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsObstacle(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      hits += point.getDistance() <= 0;
      return 0;
    }
    std::size_t hits = 0;
  };
  struct ObstacleHits : btCollisionWorld::ConvexResultCallback {
    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsObstacle(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override {
      ++hits;
      // The closest fraction is never lowered from its initial 1, so a near hit does not cut the
      // sweep short and arms further along are counted too.
      return m_closestHitFraction;
    }
    std::size_t hits = 0;
  };

  void MoveParts(int step) {
    for (int part = 0; part < kParts; ++part)
      parts_[part]->setWorldTransform(Pose(RaceLayout::PartPosition(part, step), RaceLayout::PartRotation(part, step)));
  }

  // Keeps ownership of both shape and body, and returns a plain pointer that stays valid while
  // bodies_ grows, since each body has its own allocation. Mass 0 gives a static body, which needs
  // no inertia.
  btRigidBody* Add(std::unique_ptr<btCollisionShape> shape, const btTransform& pose, float mass) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    // There is no motion state to supply a pose, so it must be in the construction info before the
    // body is made.
    info.m_startWorldTransform = pose;
    bodies_.push_back(std::make_unique<btRigidBody>(info));
    shapes_.push_back(std::move(shape));
    world_.addRigidBody(bodies_.back().get());
    return bodies_.back().get();
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  // The world holds pointers to the four members above, which therefore have to be declared before
  // it, to be built first and destroyed last.
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::array<btRigidBody*, 2> animals_{};
  std::vector<btRigidBody*> parts_;
  int step_ = 0;
};

void BM_RawBulletStepRaceWorld(benchmark::State& state) {
  BulletRace race;
  for (int warm = 0; warm < 10; ++warm) race.Step();
  for (auto _ : state) benchmark::DoNotOptimize(race.Step());
}
BENCHMARK(BM_RawBulletStepRaceWorld);

void BM_RawBulletStepWithProbesRaceWorld(benchmark::State& state) {
  BulletRace race;
  for (int warm = 0; warm < 10; ++warm) race.Step();
  for (auto _ : state) {
    benchmark::DoNotOptimize(race.Step());
    benchmark::DoNotOptimize(race.Probe());
  }
}
BENCHMARK(BM_RawBulletStepWithProbesRaceWorld);

}  // namespace
#endif
