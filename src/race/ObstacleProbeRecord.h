#pragma once
// What one moving obstacle does to one lane over its cycle, as the timing bot learns it by watching.
// Each frame of the first cycle after the obstacle has started, the stretches of the lane where an
// animal's body would touch a part of the "Obstacle" layer are swept out with sphere casts and kept
// under that moment of the cycle (a moment whose lane a sphere around the whole column sweeps clear
// is clear without them). The motion repeats, so the record tells where the parts will be at any
// later moment, and watching stops once every moment of the cycle has been seen. The record hands
// out the casts and takes their hits, so that the casts of every record of a frame run together.
//
// Places on the lane are distances `along` it from the obstacle's middle, growing in the direction
// of the track; moments are game-clock ticks as the frame begins (the poses seen then are the ones
// the last frame left).
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/GameTime.h"
#include "race/ObstacleController.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <span>
#include <vector>

class ObstacleProbeRecord {
public:
  // The animal's collider as a box standing on the lane.
  struct Body {
    float halfWidth = 0.65f;
    float bottom = 0.05f;
    float top = 2.3f;
    float halfLength = 1.2f;
  };
  struct Stretch {
    float from = 0.0f;
    float to = 0.0f;
  };

  // The record is swept this far to either side of the obstacle's middle, within its straight.
  static constexpr float kSweepReach = 16.0f;

  // `mover` carries the obstacle's controller and cycle; its parent is the obstacle, standing on the
  // centre line facing along the track. `lateral` is the lane's offset to the right of that line.
  ObstacleProbeRecord(const SceneObject& mover, float lateral, const Body& body);

  const SceneObject* Obstacle() const { return obstacle_.Get(); }
  // The casts the record asks next to take in the moment `now`, added to `casts`; how many were
  // added: none when the obstacle stands still, the moment is not new to the record, or the record
  // has what it needs. Their hits go to Take, and the record is asked again until it adds none.
  std::size_t AddCasts(Ticks now, std::vector<SphereCast>& casts);
  // Takes the hits of the casts AddCasts last gave for the moment `now`, in their order.
  void Take(Ticks now, std::span<const std::vector<SphereCastHit>> hits);
  bool Complete() const { return seen_ == bins_.size(); }
  Ticks Period() const { return period_; }

  float Along(const glm::vec3& point) const;
  // How far `point` stands beside the lane line, to the right positive.
  float Aside(const glm::vec3& point) const;

  // Asked of a complete record only. Where on the lane a body can be touched at some moment of the
  // cycle (from > to when nowhere).
  Stretch Reach() const { return reach_; }
  // Whether a body at `along` is touched at the moment `at`, or a frame either side of it.
  bool Touches(float along, Ticks at) const;

private:
  std::vector<Stretch> Stretches(std::span<const std::vector<SphereCastHit>> hits) const;
  bool Started() const;
  std::size_t BinOf(Ticks at) const;

  Ref<SceneObject> obstacle_;
  Ref<ObstacleController> controller_;
  glm::vec3 origin_{0.0f};
  glm::vec3 forward_{0.0f, 0.0f, 1.0f};
  glm::vec3 right_{1.0f, 0.0f, 0.0f};
  Body body_;
  // The heights above the lane of the spheres that stand for the body's cross-section, lowest first.
  std::vector<float> heights_;
  // A moment is first swept with one sphere that holds all of them: what it does not meet, none of
  // them can, and most moments find the lane clear so.
  float screenHeight_ = 0.0f;
  float screenRadius_ = 0.0f;
  // The moment whose screening sphere met a part: the column's sweeps of it are due.
  Ticks screenedAt_ = -1;
  Ticks period_ = 0;
  // When the obstacle was first seen moving, and the first moment watched, from which the cycle's
  // moments are counted.
  Ticks startedAt_ = -1;
  Ticks firstWatch_ = -1;
  std::vector<std::vector<Stretch>> bins_;
  std::vector<bool> watched_;
  std::size_t seen_ = 0;
  Stretch reach_{kSweepReach, -kSweepReach};
};
