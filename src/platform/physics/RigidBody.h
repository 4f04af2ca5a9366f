#pragma once
// A body that physics moves, made of the colliders on its object and below it. How it moves follows
// its settings, read at every physics step:
//   isKinematic          the transform moves it; physics only measures its velocity from that motion
//                        and lets it push the bodies it meets;
//   useGravity off       driven: a path or a script moves the transform, and each step the body is put
//                        there with its velocities zeroed; it still meets obstacles and reports contacts;
//   useGravity on        simulated: physics moves it (gravity, pushes, explosions) and writes its pose
//                        back to the transform after each step. Moving the transform teleports it.
// So turning gravity on hands a driven body over to physics (a crash), and turning it off takes it back.
// Velocities are in world units per second (angular ones in radians per second) at the centre of mass,
// which sits at the volume-weighted centre of the body's colliders.
#include "platform/object/Component.h"

#include "platform/physics/LayerMask.h"

#include <glm/glm.hpp>

#include <vector>

// Flags of `RigidBody::constraints`, combined with |.
struct RigidBodyConstraints {
  static constexpr unsigned None = 0;
  static constexpr unsigned FreezeRotationX = 1u << 0;
  static constexpr unsigned FreezeRotationY = 1u << 1;
  static constexpr unsigned FreezeRotationZ = 1u << 2;
  static constexpr unsigned FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
};

// Force: spread over the next physics step (mass-dependent). VelocityChange: added to the velocity
// at the next physics step as it is (mass-independent).
enum class ForceMode { Force, VelocityChange };

class RigidBody final : public Component {
public:
  float mass = 1.0f;
  bool useGravity = true;
  bool isKinematic = false;
  // Rotation about these world axes is locked while physics moves the body.
  unsigned constraints = RigidBodyConstraints::None;
  // Solids on these layers pass through the body (triggers still see it). A change takes effect at the
  // next physics step, also for solids it touches then.
  LayerMask ignoredLayers;

  // As of the last physics step, or as last set.
  glm::vec3 Velocity() const { return motion_.velocity; }
  glm::vec3 AngularVelocity() const { return motion_.angularVelocity; }
  // Take effect at the next physics step.
  void SetVelocity(const glm::vec3& velocity);
  void SetAngularVelocity(const glm::vec3& velocity);

  // A push away from `centre` through the centre of mass, measured at the next physics step: full
  // strength where the body's bounds reach the centre, falling off linearly to nothing at `radius`
  // (no falloff for a radius of 0). `upwardsModifier` lowers the centre by that much for the direction
  // only, so the push lifts. A centre at the centre of mass pushes straight up. Ignored while inactive.
  void AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  void OnActivate() override;
  void OnDeactivate() override;

private:
  friend class BodyRecord;

  struct Explosion {
    float force;
    glm::vec3 centre;
    float radius;
    float upwardsModifier;
    ForceMode mode;
  };
  // Motion belongs to this body alone: a copy starts at rest.
  struct Motion {
    Motion() = default;
    Motion(const Motion&) {}
    Motion& operator=(const Motion&) = delete;

    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};
    bool velocitySet = false;
    bool angularVelocitySet = false;
    std::vector<Explosion> explosions;
  };

  Motion motion_;
};
