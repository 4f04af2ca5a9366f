/*
 * Holds three independent crash steps that keep no state between calls; both animal controllers
 * call them in the order Release, Knock, PlayHitParticle. Each step tolerates a missing part by
 * logging it and returning, so the rest of the crash still goes ahead.
 */
#include "race/AnimalCrash.h"

#include "platform/object/Engine.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "race/CrashTumble.h"

#include <spdlog/spdlog.h>

#include <vector>

void AnimalCrash::Release(RigidBody* body) {
  if (!body) {
    spdlog::warn("crash: the animal has no rigid body to release");
    return;
  }
  // With the constraints gone the body can turn over as well as fall.
  body->constraints = RigidBodyConstraints::None;
  body->useGravity = true;
}

void AnimalCrash::Knock(SceneObject& animal, const glm::vec3& hitPoint) {
  if (auto* tumble = animal.GetComponent<CrashTumble>())
    tumble->Knock(hitPoint);
  else
    spdlog::debug("crash: '{}' has no crash tumble, physics alone moves it", animal.name);
}

void AnimalCrash::PlayHitParticle(const Ref<SceneObject>& particleTemplate, const glm::vec3& point) {
  const SceneObject* original = particleTemplate.Get();
  if (!original) {
    spdlog::debug("crash: no collision particle template, no particles");
    return;
  }
  SceneObject* copy = original->GetEngine().Copy(*original);
  copy->SetPosition(point);
  // glm takes w first, so this is the identity rotation.
  copy->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  const std::vector<ParticleSystem*> systems = copy->GetComponentsInChildren<ParticleSystem>(true);
  // The first, the copy's own, outlives the others: once it has died the copy goes.
  if (!systems.empty()) systems.front()->destroyWhenDone = true;
  // Activated only after it has been placed and marked for removal, so it does not appear at the
  // template's position.
  copy->SetActive(true);
  if (systems.empty()) {
    spdlog::warn("crash: collision particle copy '{}' has no particle system", copy->name);
    return;
  }
  for (ParticleSystem* particles : systems) particles->Play();
}
