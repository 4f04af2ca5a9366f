#include "race/CrashTumble.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RigidBody.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace {
// A hit closer than this to straight above or below the animal's centre (a hammer, spikes) pushes it
// along no side: it is knocked backwards instead.
constexpr float kSidewaysAtLeast = 0.15f;
}  // namespace

void CrashTumble::Knock(const glm::vec3& hitPoint) {
  LieDown();
  RigidBody* body = GetComponent<RigidBody>();
  if (!body) {
    spdlog::warn("'{}' crashed with no rigid body to knock", Object().name);
    return;
  }
  SceneObject& animal = Object();
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  // Lying, the box may reach below the feet it stood on: lifted clear of the ground, physics does not
  // shoot it out of the track.
  if (const float below = -LowestLyingPoint(); below > 0.0f) animal.SetPosition(animal.Position() + up * below);
  const glm::vec3 along(animal.Forward().x, 0.0f, animal.Forward().z);
  const glm::vec3 forward = glm::length(along) > 1e-3f ? glm::normalize(along) : glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 right = glm::cross(up, forward);
  glm::vec3 away = animal.Position() - hitPoint;
  away.y = 0.0f;
  if (glm::length(away) < kSidewaysAtLeast) away = -forward;
  away = glm::normalize(away);
  body->ignoredLayers = LayerMask::GetMask({"Obstacle"});
  body->SetVelocity(body->Velocity() + away * knockSpeed + up * liftSpeed);
  // Rolled away from the hit: pushed to the right, the top tips right (a turn about -forward).
  const float side = glm::dot(away, right) >= 0.0f ? 1.0f : -1.0f;
  body->SetAngularVelocity(-side * rollSpeed * forward + side * turnSpeed * up);
}

float CrashTumble::LowestLyingPoint() const {
  float lowest = 0.0f;
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 half = 0.5f * lyingSize;
    const glm::vec3 offset{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z};
    lowest = std::min(lowest, (Object().Rotation() * (lyingCentre + offset)).y);
  }
  return lowest;
}

void CrashTumble::OnLateFrame() {
  // After the clips have posed the model for this frame, before it is drawn.
  SceneObject* shown = model.Get();
  if (!Lying() || !shown) return;
  shown->SetLocalPosition(glm::vec3(0.0f));
  shown->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void CrashTumble::LieDown() {
  BoxCollider* box = collider.Get();
  if (!box) {
    spdlog::warn("'{}' crashed with no collider to lay down", Object().name);
    return;
  }
  if (!standing_.saved) {
    SceneObject& object = box->Object();
    standing_ = {object.LocalPosition(), object.LocalRotation(), box->centre, box->size, true};
  }
  box->Object().SetLocalPosition(glm::vec3(0.0f));
  box->Object().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  box->centre = lyingCentre;
  box->size = lyingSize;
}

void CrashTumble::StandUp() {
  if (auto* body = GetComponent<RigidBody>()) body->ignoredLayers = LayerMask();
  BoxCollider* box = collider.Get();
  if (!standing_.saved || !box) return;
  box->Object().SetLocalPosition(standing_.position);
  box->Object().SetLocalRotation(standing_.rotation);
  box->centre = standing_.centre;
  box->size = standing_.size;
  standing_.saved = false;
}
