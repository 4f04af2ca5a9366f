#include "platform/physics/PhysicsWorld.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBegin.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/physics/RigidBody.h"

#include <utility>

namespace {

// A hook for every component of the object that is still running when its turn comes: handlers
// before it may have destroyed or switched off anything, or added components (they wait for the
// next begin).
template <class Event>
void Tell(SceneObject& object, void (Component::*hook)(const Event&), const Event& event) {
  std::vector<Component*> listeners;
  listeners.reserve(object.Components().size());
  for (const auto& component : object.Components()) listeners.push_back(component.get());
  for (Component* listener : listeners)
    if (listener->IsActiveAndEnabled() && !listener->IsDestroyPending()) (listener->*hook)(event);
}

// The collider's object hears of a begin, and so does its rigid body's object when that is another.
template <class Event>
void TellSide(const PhysicsBegin::Side& side, void (Component::*hook)(const Event&), const Event& event) {
  SceneObject& own = side.collider->Object();
  Tell(own, hook, event);
  if (side.body && &side.body->Object() != &own) Tell(side.body->Object(), hook, event);
}

void DeliverTo(const PhysicsBegin::Side& side, const PhysicsBegin::Side& other, const PhysicsBegin& begin, bool isA) {
  SceneObject& otherObject = other.collider->Object();
  if (begin.trigger) {
    TellSide(side, &Component::OnTriggerEntered, TriggerEvent{other.collider, &otherObject, otherObject.tag});
    return;
  }
  ContactEvent event{other.collider, &otherObject, otherObject.tag, other.body, begin.contacts, begin.relativeVelocity};
  if (!isA) {
    for (ContactPoint& contact : event.contacts) contact.normal = -contact.normal;
    event.relativeVelocity = -event.relativeVelocity;
  }
  TellSide(side, &Component::OnContactBegin, event);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& /*engine*/) : scene_(std::make_unique<BulletScene>()) {}

PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::Gravity() const { return scene_->gravity; }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) { scene_->gravity = gravity; }

std::vector<SphereCastHit> PhysicsWorld::SphereCastAll(const glm::vec3& origin, float radius,
                                                       const glm::vec3& direction, float maxDistance,
                                                       LayerMask layerMask, QueryTriggers triggers) {
  const SphereCast cast{origin, radius, direction, maxDistance, layerMask, triggers};
  return std::move(scene_->SphereCasts({&cast, 1}).front());
}

std::vector<std::vector<SphereCastHit>> PhysicsWorld::SphereCastBatch(std::span<const SphereCast> casts) {
  return scene_->SphereCasts(casts);
}

void PhysicsWorld::StepPhysics(double fixedDeltaSeconds) {
  // The begins are the step's own list: handlers that switch colliders off or destroy objects
  // change the world, not what is being delivered.
  const std::vector<PhysicsBegin> begins = scene_->Step(static_cast<float>(fixedDeltaSeconds));
  for (const PhysicsBegin& begin : begins) Deliver(begin);
}

void PhysicsWorld::Add(RigidBody& body) { scene_->Add(body); }

void PhysicsWorld::Remove(RigidBody& body) { scene_->Remove(body); }

void PhysicsWorld::Add(Collider& collider) { scene_->Add(collider); }

void PhysicsWorld::Remove(Collider& collider) { scene_->Remove(collider); }

void PhysicsWorld::Deliver(const PhysicsBegin& begin) {
  DeliverTo(begin.a, begin.b, begin, true);
  DeliverTo(begin.b, begin.a, begin, false);
}
