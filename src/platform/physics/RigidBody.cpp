/*
 * Queues velocities and explosions in `motion_` for the next physics step, and enters or leaves
 * the physics world as the component is switched on or off.
 */
#include "platform/physics/RigidBody.h"

#include "platform/object/Engine.h"
#include "platform/physics/PhysicsWorld.h"

void RigidBody::SetVelocity(const glm::vec3& velocity) {
  motion_.velocity = velocity;
  // Marks the request even when the value equals the stored one.
  motion_.velocitySet = true;
}

void RigidBody::SetAngularVelocity(const glm::vec3& velocity) {
  motion_.angularVelocity = velocity;
  motion_.angularVelocitySet = true;
}

void RigidBody::AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (!IsActiveAndEnabled()) return;
  motion_.explosions.push_back({force, centre, radius, upwardsModifier, mode});
}

void RigidBody::OnActivate() { GetEngine().Facility<PhysicsWorld>().Add(*this); }

void RigidBody::OnDeactivate() {
  // Pushes still waiting must not act after a later activation.
  motion_.explosions.clear();
  GetEngine().Facility<PhysicsWorld>().Remove(*this);
}
