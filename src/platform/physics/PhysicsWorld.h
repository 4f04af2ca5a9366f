#pragma once
// The physics world of an engine (`engine.Facility<PhysicsWorld>()`): the rigid bodies and colliders
// of active objects, stepped once per physics step with that fixed step and no substeps.
//
// A step: the bodies and colliders take their settings and poses from the scene; physics moves them;
// simulated bodies write their poses back; then the begins of contacts and of trigger overlaps are
// delivered. A pair begins when it first has a point of contact at distance 0 or closer; it stays in
// touch until it has no contact point left at all, so a body resting or sliding on another does not
// begin again at every step. A begin goes to every active component of both objects (and of each
// rigid body's object, when the collider sits on a child of it): `OnTriggerEntered` when either
// collider is a trigger, `OnContactBegin` otherwise. Handlers may destroy objects or switch colliders
// off. Solids meet when at least one side is a non-kinematic rigid body; a trigger meets anything
// that has a rigid body on one side.
#include "platform/object/FrameSystem.h"
#include "platform/physics/LayerMask.h"

#include <glm/glm.hpp>

#include <memory>
#include <span>
#include <vector>

class BulletScene;
class Collider;
class Engine;
class RigidBody;
class SceneObject;
struct PhysicsBegin;

struct SphereCastHit {
  Collider* collider = nullptr;
  SceneObject* object = nullptr;
  glm::vec3 point{0.0f};  // where the sphere first touches the collider
  float distance = 0.0f;  // how far the sphere travelled to touch it; 0 when it overlapped at the start
};

enum class QueryTriggers { Ignore, Collide };

// One sphere cast, as SphereCastAll takes it.
struct SphereCast {
  glm::vec3 origin{0.0f};
  float radius = 0.0f;
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  float maxDistance = 0.0f;
  LayerMask layerMask = LayerMask::Everything();
  QueryTriggers triggers = QueryTriggers::Ignore;
};

class PhysicsWorld final : public FrameSystem {
public:
  static constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  glm::vec3 Gravity() const;
  void SetGravity(const glm::vec3& gravity);

  // Every collider on a layer of `layerMask` that a sphere of `radius` meets when swept from `origin`
  // along `direction` over `maxDistance`, nearest first, one hit per collider. Sees the scene's
  // poses as they are now. Trigger volumes count only when asked for.
  std::vector<SphereCastHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                           float maxDistance, LayerMask layerMask,
                                           QueryTriggers triggers = QueryTriggers::Ignore);
  // Each of `casts` as SphereCastAll runs it, the hits of each in its place: every cast sees the
  // same poses, the scene's as they are now, taken into the world once for them all (the cheap way
  // to ask many questions of one moment).
  std::vector<std::vector<SphereCastHit>> SphereCastBatch(std::span<const SphereCast> casts);

  FramePlace Place() const override { return FramePlace::physics; }
  void StepPhysics(double fixedDeltaSeconds) override;

private:
  friend class Collider;
  friend class RigidBody;

  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  static void Deliver(const PhysicsBegin& begin);

  std::unique_ptr<BulletScene> scene_;
};
