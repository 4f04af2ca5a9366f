/*
 * Runs one spray from `Play` to the death of its last particle. `Play` marks the flight as
 * emitting and fires the burst; `Simulate` then moves the particles, removes the expired ones and
 * lets `EmitDue` add what the rate owes. Both ways of emitting go through `Emit`, which applies
 * the particle limit and the cosmetic rule. Activation enters the system in the particle
 * simulation, and deactivation takes it out and empties it.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/object/Engine.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/RenderSystem.h"
#include "platform/time/GameTime.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <numbers>

void ParticleSystem::Play() {
  if (!IsActiveAndEnabled()) {
    spdlog::warn("The particle system of '{}' is switched off: play refused", Object().name);
    return;
  }
  flight_.playing = true;
  flight_.emitting = true;
  flight_.startedAt = Time().NowTicks();
  // Counts only what the rate has emitted; the burst below is extra.
  flight_.rateEmitted = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop() {
  flight_.playing = false;
  flight_.emitting = false;
}

void ParticleSystem::Simulate(float deltaSeconds) {
  if (deltaSeconds <= 0.0f) return;
  const bool wasAlive = IsAlive();
  // Exponential decay slows by the same factor however the time is cut into frames: a drag of 2
  // over 0.5 s leaves exp(-1), about 37 % of the speed.
  const float slowing = drag > 0.0f ? std::exp(-drag * deltaSeconds) : 1.0f;
  for (Particle& particle : flight_.particles) {
    particle.age += deltaSeconds;
    particle.velocity.y -= gravity * deltaSeconds;
    particle.velocity *= slowing;
    particle.position += particle.velocity * deltaSeconds;
    particle.angle += particle.spin * deltaSeconds;
  }
  std::erase_if(flight_.particles, [this](const Particle& particle) { return particle.age >= lifetime; });
  // Comes after the ageing and removal, so new particles start at age 0 and can take the room just
  // freed.
  if (flight_.emitting) EmitDue();
  // Acts only on the step where the last life ends, so the object is destroyed once. A cosmetic
  // system that emitted nothing gets here too, when its emission time is up.
  if (wasAlive && !IsAlive()) {
    flight_.playing = false;
    if (destroyWhenDone) GetEngine().Destroy(&Object());
  }
}

void ParticleSystem::EmitDue() {
  const Ticks elapsed = Time().NowTicks() - flight_.startedAt;
  const Ticks emissionEnd = SecondsToTicks(std::max(0.0f, duration));
  const Ticks emittingFor = looping ? elapsed : std::min(elapsed, emissionEnd);
  // Counted from the start in exact ticks, not summed frame by frame, so 30 a second for 1 s makes 30.
  const auto due = static_cast<std::int64_t>(std::floor(emissionRate * TicksToSeconds(emittingFor) + 1e-9));
  Emit(static_cast<int>(due - flight_.rateEmitted));
  // Set to the full due count even when `Emit` made fewer, so particles refused for lack of room
  // are not made up later.
  flight_.rateEmitted = due;
  if (!looping && elapsed >= emissionEnd) flight_.emitting = false;
}

float ParticleSystem::SizeAt(float age) const {
  const float lifeUsed = std::clamp(age / std::max(lifetime, 1e-6f), 0.0f, 1.0f);
  return startSize * (1.0f + (endSizeScale - 1.0f) * lifeUsed);
}

bool ParticleSystem::Seen() const { return GetEngine().Facility<RenderSystem>().GetRenderer().DrawsPictures(); }

void ParticleSystem::Emit(int count) {
  if (count <= 0 || (cosmetic && !Seen())) return;
  const int room = std::max(0, maxParticles - static_cast<int>(flight_.particles.size()));
  const glm::vec3 origin = Object().Position();
  // The bounds are inclusive, hence size - 1; an empty palette must not reach that subtraction,
  // which would wrap round.
  std::uniform_int_distribution<std::size_t> pick(0, palette.empty() ? 0 : palette.size() - 1);
  for (int i = std::min(count, room); i > 0; --i) {
    Particle particle;
    particle.position = origin + RandomOffset();
    // The last factor maps 0…1 to -1…1: a start speed of 5 with a variation of 0.2 gives 4 to 6.
    particle.velocity = RandomDirection() * startSpeed * (1.0f + speedVariation * (2.0f * Unit() - 1.0f));
    particle.color = palette.empty() ? startColor : palette[pick(random_)];
    particle.angle = 2.0f * std::numbers::pi_v<float> * Unit();
    particle.spin = glm::radians(maxSpin) * (2.0f * Unit() - 1.0f);
    flight_.particles.push_back(particle);
  }
}

float ParticleSystem::Unit() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }

glm::vec3 ParticleSystem::RandomOffset() {
  if (startRadius <= 0.0f) return glm::vec3(0.0f);
  // Uniform within the ball: the cube root spreads them evenly out to the rim.
  const glm::vec3 direction = glm::vec3(2.0f * Unit() - 1.0f, 2.0f * Unit() - 1.0f, 2.0f * Unit() - 1.0f);
  const float length = glm::length(direction);
  if (length < 1e-4f) return glm::vec3(0.0f);
  return direction / length * startRadius * std::cbrt(Unit());
}

glm::vec3 ParticleSystem::RandomDirection() {
  // Uniform over the cap of the unit sphere within `spreadAngle` of local +Y.
  const float lowestCos = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
  // Equal steps in the cosine cover equal areas of the sphere, so the tilt is drawn that way, not
  // as an angle. A spread of 60° draws cosines from 0.5 to 1.
  const float cosTilt = 1.0f - Unit() * (1.0f - lowestCos);
  // Rounding can push the difference just below zero, where the root would be NaN.
  const float sinTilt = std::sqrt(std::max(0.0f, 1.0f - cosTilt * cosTilt));
  const float turn = 2.0f * std::numbers::pi_v<float> * Unit();
  return Object().Rotation() * glm::vec3(sinTilt * std::cos(turn), cosTilt, sinTilt * std::sin(turn));
}

void ParticleSystem::OnCreate() { random_.seed(GetEngine().Facility<ParticleSimulation>().NextSeed()); }

void ParticleSystem::OnActivate() {
  GetEngine().Facility<ParticleSimulation>().Add(this);
  if (playOnEnable) Play();
}

// Clearing here bypasses the end check in `Simulate`, so switching the system off does not set off
// `destroyWhenDone`.
void ParticleSystem::OnDeactivate() {
  GetEngine().Facility<ParticleSimulation>().Remove(this);
  Stop();
  Clear();
}
