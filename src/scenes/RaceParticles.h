#pragma once
// The race's particle effects: the collision sparks (a template the crashed animal copies at the
// point of the hit and plays) and the finish confetti (shown above the winner).
class Engine;
class SceneObject;

class RaceParticles {
public:
  // Inactive, and not playing when a copy of it comes on: the crash plays the copy itself.
  static SceneObject& BuildHitTemplate(Engine& engine);
  // Inactive; bursts whenever it comes on.
  static SceneObject& BuildWinConfetti(Engine& engine);
};
