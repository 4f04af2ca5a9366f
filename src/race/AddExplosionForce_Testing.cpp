/*
 * Contacts and frames meet in hitPos: a contact with something not tagged Ground stores its first
 * contact point there, and the frame update pushes the body from it. Before the first such contact
 * the push comes from (0, 0, 0).
 */
#include "race/AddExplosionForce_Testing.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/physics/RigidBody.h"

#include <spdlog/spdlog.h>

namespace {
constexpr float kForcePerSecond = 20000.0f;
constexpr float kRadius = 0.5f;
}  // namespace

void AddExplosionForce_Testing::OnFirstFrame() { rb = GetComponent<RigidBody>(); }

void AddExplosionForce_Testing::OnFrame() {
  if (!rb) {
    spdlog::debug("AddExplosionForce_Testing on '{}': no rigid body to push", Object().name);
    return;
  }
  // Scaled by the frame time, so the push added per second does not depend on the frame rate: at
  // 0.02 s a frame it is 20000 * 0.02 = 400.
  const float force = kForcePerSecond * static_cast<float>(Time().DeltaTime());
  rb->AddExplosionForce(force, hitPos, kRadius);
  spdlog::debug("AddExplosionForce_Testing on '{}': explosion of {} at ({}, {}, {})", Object().name, force, hitPos.x,
                hitPos.y, hitPos.z);
}

void AddExplosionForce_Testing::OnContactBegin(const ContactEvent& event) {
  if (event.otherTag == "Ground") return;
  hitPos = event.contacts.front().point;
}
