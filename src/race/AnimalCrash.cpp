/*
 * Both helpers are static and keep no state, so either animal's contact handler can call them in
 * the middle of a crash. A missing body or particle template is logged and skipped, and the rest
 * of the crash goes on.
 */
#include "race/AnimalCrash.h"

#include "platform/object/Engine.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"

#include <spdlog/spdlog.h>

void AnimalCrash::Release(RigidBody* body) {
  if (!body) {
    spdlog::warn("crash: the animal has no rigid body to release");
    return;
  }
  body->constraints = RigidBodyConstraints::None;
  body->useGravity = true;
}

void AnimalCrash::PlayHitParticle(const Ref<SceneObject>& particleTemplate, const glm::vec3& point) {
  const SceneObject* original = particleTemplate.Get();
  if (!original) {
    spdlog::debug("crash: no collision particle template, no particles");
    return;
  }
  SceneObject* copy = original->GetEngine().Copy(*original);
  copy->SetPosition(point);
  // The glm constructor takes w first, so (1, 0, 0, 0) is the identity rotation.
  copy->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  ParticleSystem* particles = copy->GetComponentInChildren<ParticleSystem>(true);
  // Set before the copy is switched on, so the clean-up is arranged before any particle can play.
  if (particles) particles->destroyWhenDone = true;
  copy->SetActive(true);
  if (!particles) {
    spdlog::warn("crash: collision particle copy '{}' has no particle system", copy->name);
    return;
  }
  particles->Play();
}
