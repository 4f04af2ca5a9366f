#include "race/RaceAutopilotPlan.h"

#include "platform/object/SceneObject.h"
#include "platform/path/PathContainer.h"
#include "platform/physics/BoxCollider.h"
#include "race/AnimalController.h"
#include "race/GameController.h"
#include "race/LevelController.h"
#include "race/ObstacleProbeCycle.h"
#include "race/splineMove.h"

#include <algorithm>
#include <limits>

namespace {

// An animal this far or further beside an obstacle's lane line is not in that lane (a curve nearby).
constexpr float kOffLane = 1.5f;
// An animal is in front of an obstacle from this far before its middle: the obstacle's own straight.
constexpr float kApproach = ObstacleProbeRecord::kSweepReach + 2.0f;

ObstacleProbeRecord::Body BodyOf(const AnimalController* animal) {
  ObstacleProbeRecord::Body body;
  const SceneObject* colliderObject = animal ? animal->animalCollider.Get() : nullptr;
  const auto* box = colliderObject ? colliderObject->GetComponent<BoxCollider>() : nullptr;
  if (!box) return body;
  const glm::vec3 size = box->size * colliderObject->LossyScale();
  const glm::vec3 centre = colliderObject->LocalPosition() + box->centre * colliderObject->LossyScale();
  body.halfWidth = 0.5f * size.x;
  body.bottom = centre.y - 0.5f * size.y;
  body.top = centre.y + 0.5f * size.y;
  body.halfLength = 0.5f * size.z;
  return body;
}

// The lane's offset to the right of the obstacle's centre line: where the path passes it.
float LateralOf(const SceneObject& obstacle, const std::vector<glm::vec3>& path) {
  float nearest = std::numeric_limits<float>::max();
  float lateral = 0.0f;
  for (const glm::vec3& point : path) {
    const glm::vec3 offset = point - obstacle.Position();
    const float distance = glm::dot(offset, offset);
    if (distance >= nearest) continue;
    nearest = distance;
    lateral = glm::dot(offset, obstacle.Right());
  }
  return lateral;
}

// Whether a run starting `wait` frames after `now` from `along` keeps clear of every part.
bool RunClears(const ObstacleProbeRecord& record, float along, float step, Ticks now, Ticks frame, int wait) {
  const float end = record.Reach().to;
  for (int k = 1; along + step * static_cast<float>(k) <= end; ++k)
    if (record.Touches(along + step * static_cast<float>(k), now + frame * (wait + k))) return false;
  return true;
}

}  // namespace

RaceAutopilotPlan::RaceAutopilotPlan(const GameController& race) {
  LevelController* level = LevelController::instance.Get();
  const splineMove* follower = race.splinemoveRef.Get();
  const PathContainer* path = follower ? follower->pathContainer.Get() : nullptr;
  if (!level || !path || !race.myAnimalController) return;
  level_ = level;
  const std::vector<glm::vec3> lane = path->PointPositions(false);
  const ObstacleProbeRecord::Body body = BodyOf(race.myAnimalController.Get());
  for (const ObstacleProbeCycle* cycle : level->Object().GetComponentsInChildren<ObstacleProbeCycle>()) {
    const SceneObject& mover = cycle->Object();
    if (!mover.Parent()) continue;
    records_.emplace_back(mover, LateralOf(*mover.Parent(), lane), body);
  }
}

void RaceAutopilotPlan::AddWatchCasts(Ticks now, std::vector<SphereCast>& casts) {
  watching_.clear();
  for (std::size_t record = 0; record < records_.size(); ++record)
    if (const std::size_t added = records_[record].AddCasts(now, casts)) watching_.push_back({record, added});
}

void RaceAutopilotPlan::TakeWatch(Ticks now, std::span<const std::vector<SphereCastHit>> hits) {
  for (const Watching& watching : watching_) {
    records_[watching.record].Take(now, hits.first(watching.casts));
    hits = hits.subspan(watching.casts);
  }
  watching_.clear();
}

void RaceAutopilotPlan::FinishWatch(PhysicsWorld& world, Ticks now) {
  std::vector<SphereCast> casts;
  for (AddWatchCasts(now, casts); !casts.empty(); AddWatchCasts(now, casts)) {
    TakeWatch(now, world.SphereCastBatch(casts));
    casts.clear();
  }
}

const ObstacleProbeRecord* RaceAutopilotPlan::At(const glm::vec3& position) const {
  for (const ObstacleProbeRecord& record : records_) {
    if (!record.Complete()) continue;
    const float along = record.Along(position);
    if (std::abs(record.Aside(position)) < kOffLane && along >= -kApproach && along <= record.Reach().to)
      return &record;
  }
  return nullptr;
}

bool RaceAutopilotPlan::Runs(const glm::vec3& position, float speed, Ticks now, Ticks frame) const {
  const ObstacleProbeRecord* record = At(position);
  if (!record) return true;
  const float along = record->Along(position);
  const float step = speed * static_cast<float>(TicksToSeconds(frame));
  if (RunClears(*record, along, step, now, frame, 0)) return true;
  // Short of the parts' reach it halts, however long the wait; and it goes on up to that place.
  if (along < record->Reach().from) return along + step < record->Reach().from;
  // Caught within the reach: stand while standing is safe and a later run gets through, else run.
  const Ticks cycleFrames = record->Period() / frame;
  for (int wait = 1; wait <= cycleFrames; ++wait) {
    if (record->Touches(along, now + frame * wait)) return true;
    if (RunClears(*record, along, step, now, frame, wait)) return false;
  }
  return true;
}

bool RaceAutopilotPlan::Times(const SceneObject& object) const {
  for (const SceneObject* step = &object; step; step = step->Parent())
    for (const ObstacleProbeRecord& record : records_)
      if (record.Complete() && record.Obstacle() == step) return true;
  return false;
}
