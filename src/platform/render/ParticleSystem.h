#pragma once
// A spray of small coloured particles from its object's position (stars at a collision, confetti at
// the finish, dust from running feet). `Play` fires a burst of `burstCount` and then emits
// `emissionRate` a second for `duration` seconds (for ever when looping). Particles live in world
// space and fly from the object's up direction within `spreadAngle`, falling with `gravity` and slowed
// by `drag`; they age in game time, so they hang still while the game is frozen. Each takes a colour of
// `palette` (or `startColor`), a speed within `speedVariation` of `startSpeed`, and a turn and spin of
// its own; its size runs from `startSize` to `startSize` × `endSizeScale` over its life.
//
// A `cosmetic` system is only ever seen: where nothing is drawn (headless runs) it emits nothing, so
// it costs nothing there and changes nothing the game does.
//
// Set the fields before the object becomes active when `playOnEnable` is set (build it inactive, then
// activate it): adding a component to an active object switches it on at once.
#include "platform/object/Component.h"
#include "platform/render/ParticleShape.h"
#include "platform/time/GameTime.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <random>
#include <vector>

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float age = 0.0f;  // seconds
  glm::vec4 color{1.0f};
  float angle = 0.0f;  // radians, in the picture's plane
  float spin = 0.0f;   // radians per second
};

class ParticleSystem : public Component {
public:
  int burstCount = 30;
  float emissionRate = 0.0f;
  float duration = 0.0f;
  bool looping = false;
  float lifetime = 1.0f;
  float startSpeed = 5.0f;
  float startSize = 0.2f;
  glm::vec4 startColor{1.0f};
  float gravity = 0.0f;            // downward, units per second squared
  float spreadAngle = 180.0f;      // degrees from the object's up; 180 sprays every way
  float speedVariation = 0.0f;     // each particle's speed within ± this fraction of `startSpeed`
  float drag = 0.0f;               // share of its speed a particle loses per second
  float endSizeScale = 1.0f;       // size at the end of a particle's life, as a multiple of `startSize`
  float maxSpin = 0.0f;            // degrees per second, each particle spinning at up to this either way
  float startRadius = 0.0f;        // particles are born within this distance of the object
  std::vector<glm::vec4> palette;  // when set, each particle takes one of these instead of `startColor`
  ParticleShape shape = ParticleShape::Square;
  bool cosmetic = false;
  int maxParticles = 1000;
  bool playOnEnable = true;
  // Destroys the object once everything it played has died (never for a looping one).
  bool destroyWhenDone = false;

  // Starts emitting from the beginning; particles already flying fly on. Refused and logged while the
  // component is switched off.
  void Play();
  // Stops emitting; particles already flying live out their lives.
  void Stop();
  void Clear() { flight_.particles.clear(); }

  // From Play until it is stopped or has emitted everything and all of it has died.
  bool IsPlaying() const { return flight_.playing; }
  bool IsEmitting() const { return flight_.emitting; }
  // Emitting, or particles still flying.
  bool IsAlive() const { return flight_.emitting || !flight_.particles.empty(); }
  const std::vector<Particle>& Particles() const { return flight_.particles; }
  // The size of a particle of that age.
  float SizeAt(float age) const;

  // Called by the particle simulation once a frame with the frame's game time.
  void Simulate(float deltaSeconds);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

private:
  void EmitDue();
  void Emit(int count);
  bool Seen() const;
  glm::vec3 RandomDirection();
  glm::vec3 RandomOffset();
  float Unit();

  // What is under way. A copy of the component (the settings) starts with none of it.
  struct Flight {
    Flight() = default;
    Flight(const Flight& /*other*/) {}
    Flight& operator=(const Flight&) = delete;

    std::vector<Particle> particles;
    Ticks startedAt = 0;  // game time of the last Play
    std::int64_t rateEmitted = 0;
    bool playing = false;
    bool emitting = false;
  };

  std::minstd_rand random_;  // seeded when created, so a copy sprays its own sequence
  Flight flight_;
};
