/*
 * Steps each listed system by the same game time; the list holds bare pointers, so systems must
 * leave before they die.
 */
#include "platform/render/ParticleSimulation.h"

#include "platform/render/ParticleSystem.h"
#include "platform/time/GameTime.h"

#include <algorithm>

void ParticleSimulation::Remove(ParticleSystem* system) { std::erase(systems_, system); }

void ParticleSimulation::AdvanceAnimation(const GameTime& time) {
  const auto deltaSeconds = static_cast<float>(time.DeltaTime());
  for (ParticleSystem* system : systems_) system->Simulate(deltaSeconds);
}
