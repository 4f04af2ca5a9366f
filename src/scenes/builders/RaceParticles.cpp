/*
 * Configures the race's particle systems in code; playing them is left to others. The hit burst,
 * the dust trail and the splash go through one helper that turns off playing on enable, so being
 * switched on does not start them. The confetti skips that helper and therefore starts by being
 * activated. The hit and confetti objects are returned inactive and without a parent, while the
 * trail and the splash hang under the animal they are built for.
 */
#include "scenes/builders/RaceParticles.h"

#include "platform/object/Engine.h"
#include "platform/render/ParticleSystem.h"

namespace {

// The object is created inactive so that playOnEnable is already false when it first comes on. A
// caller that wants the system on with its parent must activate it afterwards.
ParticleSystem& Inactive(Engine& engine, const char* name, SceneObject* parent) {
  SceneObject& object = *engine.CreateObject(name, parent, false);
  auto* system = object.AddComponent<ParticleSystem>();
  system->playOnEnable = false;
  return *system;
}

}  // namespace

SceneObject& RaceParticles::BuildHitTemplate(Engine& engine) {
  // Stars spin out of the hit and shrink as they fall; they live longest, so the copy goes with them.
  ParticleSystem& stars = Inactive(engine, "HitParticle", nullptr);
  stars.burstCount = 18;
  stars.lifetime = 0.9f;
  stars.startSpeed = 5.5f;
  stars.speedVariation = 0.4f;
  stars.startSize = 0.42f;
  // A scale on the starting size: a star shrinks from 0.42 to about 0.15, while the dust below, at
  // 2.6, grows from 0.5 to 1.3.
  stars.endSizeScale = 0.35f;
  stars.drag = 1.5f;
  stars.gravity = 6.0f;
  stars.maxSpin = 400.0f;
  stars.shape = ParticleShape::Star;
  stars.palette = {{1.0f, 0.86f, 0.2f, 1.0f}, {1.0f, 0.97f, 0.6f, 1.0f}, {1.0f, 0.6f, 0.15f, 1.0f}};
  SceneObject& object = stars.Object();

  // A ring of dust kicked up from the ground around the hit.
  ParticleSystem& dust = Inactive(engine, "HitDust", &object);
  // Only the child's own switch is turned on. The template above it is still inactive, so the dust
  // comes on together with the copy's root and needs no activation of its own.
  dust.Object().SetActive(true);
  dust.burstCount = 14;
  dust.lifetime = 0.7f;
  dust.startSpeed = 2.5f;
  dust.speedVariation = 0.5f;
  dust.startSize = 0.5f;
  dust.endSizeScale = 2.6f;
  dust.drag = 3.0f;
  dust.spreadAngle = 80.0f;
  dust.shape = ParticleShape::Puff;
  dust.palette = {{0.86f, 0.78f, 0.64f, 0.8f}, {0.74f, 0.66f, 0.54f, 0.75f}, {0.95f, 0.92f, 0.85f, 0.7f}};
  return object;
}

SceneObject& RaceParticles::BuildWinConfetti(Engine& engine) {
  SceneObject& object = *engine.CreateObject("WinParticles", nullptr, false);
  auto* confetti = object.AddComponent<ParticleSystem>();
  confetti->burstCount = 160;
  // Adds to the opening burst: 45 over a duration of 2 is about 90 more pieces on top of the 160.
  confetti->emissionRate = 45.0f;
  confetti->duration = 2.0f;
  confetti->lifetime = 3.0f;
  confetti->startSpeed = 9.0f;
  confetti->speedVariation = 0.35f;
  confetti->startSize = 0.32f;
  confetti->drag = 1.2f;
  confetti->gravity = 3.0f;
  confetti->maxSpin = 540.0f;
  confetti->startRadius = 0.6f;
  confetti->shape = ParticleShape::Confetti;
  confetti->palette = {{0.98f, 0.27f, 0.42f, 1.0f}, {1.0f, 0.8f, 0.15f, 1.0f},  {0.25f, 0.72f, 1.0f, 1.0f},
                       {0.35f, 0.88f, 0.42f, 1.0f}, {0.75f, 0.42f, 1.0f, 1.0f}, {1.0f, 0.55f, 0.2f, 1.0f}};
  // Upward in a wide cone, falling back over the animal.
  confetti->spreadAngle = 50.0f;
  return object;
}

ParticleSystem& RaceParticles::BuildDustTrail(Engine& engine, SceneObject& animal) {
  ParticleSystem& dust = Inactive(engine, "RunningDust", &animal);
  // On from the start, yet silent until something plays it, because the helper cleared
  // playOnEnable.
  dust.Object().SetActive(true);
  dust.cosmetic = true;
  dust.looping = true;
  // No burst, just a steady stream: at 28 a second and a life of 0.8, about 22 puffs are in the
  // air at once.
  dust.burstCount = 0;
  dust.emissionRate = 28.0f;
  dust.lifetime = 0.8f;
  dust.startSpeed = 1.2f;
  dust.speedVariation = 0.5f;
  dust.startSize = 0.35f;
  dust.endSizeScale = 3.0f;
  dust.drag = 2.5f;
  // Negative, so the puffs drift upward, where the positive values of the other effects pull down.
  dust.gravity = -0.4f;
  dust.spreadAngle = 70.0f;
  // Also used as the height of the emitter just below, so it has to be set before that line, and a
  // wider radius raises the trail too.
  dust.startRadius = 0.3f;
  // Born above the feet, not inside the ground they stand on.
  dust.Object().SetLocalPosition({0.0f, dust.startRadius, 0.0f});
  dust.shape = ParticleShape::Puff;
  dust.palette = {{0.84f, 0.74f, 0.58f, 0.55f}, {0.76f, 0.67f, 0.52f, 0.5f}, {0.92f, 0.87f, 0.78f, 0.45f}};
  return dust;
}

ParticleSystem& RaceParticles::BuildSplash(Engine& engine, SceneObject& animal) {
  ParticleSystem& splash = Inactive(engine, "Splash", &animal);
  splash.Object().SetActive(true);
  splash.cosmetic = true;
  splash.burstCount = 70;
  splash.lifetime = 1.1f;
  splash.startSpeed = 7.5f;
  splash.speedVariation = 0.45f;
  splash.startSize = 0.45f;
  splash.endSizeScale = 1.6f;
  // Strong enough to bring the spray back within its life: without drag, a drop going straight up
  // at 7.5 climbs about 2 units and returns after about 1.07 seconds, against a lifetime of 1.1.
  splash.gravity = 14.0f;
  splash.spreadAngle = 28.0f;
  splash.startRadius = 0.5f;
  splash.shape = ParticleShape::Puff;
  splash.palette = {{1.0f, 1.0f, 1.0f, 0.9f}, {0.8f, 0.92f, 1.0f, 0.85f}, {0.6f, 0.82f, 1.0f, 0.8f}};
  return splash;
}
