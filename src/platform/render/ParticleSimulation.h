#pragma once
// The engine's particle facility: ages and moves the particles of every active particle system once a
// frame, by the frame's game time (nothing moves at time scale 0), and lists them for drawing.
#include "platform/object/FrameSystem.h"

#include <cstdint>
#include <vector>

class Engine;
class ParticleSystem;

class ParticleSimulation : public FrameSystem {
public:
  explicit ParticleSimulation(Engine& /*engine*/) {}

  void Add(ParticleSystem* system) { systems_.push_back(system); }
  void Remove(ParticleSystem* system);
  const std::vector<ParticleSystem*>& Systems() const { return systems_; }
  // Each system sprays its own sequence, the same in every run that makes the systems in the same order.
  std::uint32_t NextSeed() { return nextSeed_++; }

  FramePlace Place() const override { return FramePlace::particles; }
  void AdvanceAnimation(const GameTime& time) override;

private:
  std::vector<ParticleSystem*> systems_;
  std::uint32_t nextSeed_ = 1;
};
