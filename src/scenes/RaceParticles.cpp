/*
 * Prepares two parentless particle objects that start switched off; the sparks also wait for an
 * explicit play, while the confetti starts by being switched on.
 */
#include "scenes/RaceParticles.h"

#include "platform/object/Engine.h"
#include "platform/render/ParticleSystem.h"

SceneObject& RaceParticles::BuildHitTemplate(Engine& engine) {
  SceneObject& object = *engine.CreateObject("HitParticle", nullptr, false);
  auto* sparks = object.AddComponent<ParticleSystem>();
  sparks->playOnEnable = false;
  sparks->burstCount = 40;
  sparks->lifetime = 0.6f;
  sparks->startSpeed = 6.0f;
  sparks->startSize = 0.15f;
  sparks->startColor = {1.0f, 0.75f, 0.2f, 1.0f};
  sparks->gravity = 9.81f;
  return object;
}

SceneObject& RaceParticles::BuildWinConfetti(Engine& engine) {
  SceneObject& object = *engine.CreateObject("WinParticles", nullptr, false);
  auto* confetti = object.AddComponent<ParticleSystem>();
  confetti->burstCount = 120;
  confetti->emissionRate = 40.0f;
  confetti->duration = 2.0f;
  confetti->lifetime = 2.5f;
  confetti->startSpeed = 7.0f;
  confetti->startSize = 0.2f;
  confetti->startColor = {0.95f, 0.3f, 0.75f, 1.0f};
  // A piece shot straight up at 7 slows by 4 a second and peaks after 1.75 seconds, so the 2.5
  // second lifetime leaves it time to turn and sink.
  confetti->gravity = 4.0f;
  // Upward in a wide cone, falling back over the animal.
  confetti->spreadAngle = 50.0f;
  return object;
}
