#pragma once
// The race's particle effects: the hit burst (a template the crashed animal copies at the point of the
// hit and plays: stars flying out over a puff of dust), the finish confetti (shown above the winner),
// and what every animal carries: dust from its feet while it runs, and a splash for the water.
class Engine;
class ParticleSystem;
class SceneObject;

class RaceParticles {
public:
  // Inactive, and not playing when a copy of it comes on: the crash plays the copy itself.
  static SceneObject& BuildHitTemplate(Engine& engine);
  // Inactive; bursts whenever it comes on.
  static SceneObject& BuildWinConfetti(Engine& engine);
  // Under the animal: the dust its feet throw up (started and stopped by RunningDust) and the splash
  // it makes where it falls into the water (played by WaterSplash).
  static ParticleSystem& BuildDustTrail(Engine& engine, SceneObject& animal);
  static ParticleSystem& BuildSplash(Engine& engine, SceneObject& animal);
};
