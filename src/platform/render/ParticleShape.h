#pragma once
// How a particle is drawn: a square facing the camera, shaped by the back end.
enum class ParticleShape {
  Square,
  Puff,      // a soft round blob: dust, smoke, spray
  Star,      // a five-pointed star with a bright core
  Confetti,  // a paper strip that flutters as it spins
  Glow,      // a soft light that adds to what lies behind it (lamps)
};
