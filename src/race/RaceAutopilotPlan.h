#pragma once
// What the timing bot knows of the level it plays: a record of every moving obstacle of the level in
// the player's lane (ObstacleProbeRecord), and from the complete ones, whether running on now takes
// the animal through the obstacle it is at untouched. Halting short of an obstacle is always safe; so
// the bot runs up to the place where the parts could first reach it, and waits there until a run
// from there clears the whole obstacle, as a player who has watched a cycle would. An obstacle not
// yet watched through a cycle is left to the bot's probe.
#include "platform/object/Ref.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/GameTime.h"
#include "race/LevelController.h"
#include "race/ObstacleProbeRecord.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <span>
#include <vector>

class GameController;
class SceneObject;

class RaceAutopilotPlan {
public:
  // The records of the level `race` runs; empty until the race has its level and paths.
  explicit RaceAutopilotPlan(const GameController& race);

  // Whether the plan was made for the level that runs now.
  bool IsFor(const LevelController* level) const { return level && level == level_.Get(); }
  bool Empty() const { return records_.empty(); }

  // The records watch the moment `now` in rounds of casts, each round one batch. The first round's
  // casts are added to `casts` (so that other casts of the frame can join its batch) and its hits go
  // to TakeWatch, in the order they were added; FinishWatch then runs the rounds the records still ask.
  void AddWatchCasts(Ticks now, std::vector<SphereCast>& casts);
  void TakeWatch(Ticks now, std::span<const std::vector<SphereCastHit>> hits);
  void FinishWatch(PhysicsWorld& world, Ticks now);

  // Whether an animal at `position`, running on at `speed` units a second in frames of `frame` ticks
  // from the moment `now`, should run this frame.
  bool Runs(const glm::vec3& position, float speed, Ticks now, Ticks frame) const;
  // Whether `object` is a part of an obstacle the plan times (one with a complete record).
  bool Times(const SceneObject& object) const;

private:
  // The complete record whose obstacle the animal at `position` is in front of or passing, if any.
  const ObstacleProbeRecord* At(const glm::vec3& position) const;

  Ref<LevelController> level_;
  std::vector<ObstacleProbeRecord> records_;
  // The records that added casts at the last AddWatchCasts, each with how many.
  struct Watching {
    std::size_t record = 0;
    std::size_t casts = 0;
  };
  std::vector<Watching> watching_;
};
