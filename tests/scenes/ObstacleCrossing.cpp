#include "ObstacleCrossing.h"

#include "platform/object/Engine.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenes/models/LevelFactory.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr float kBodyHalfWidth = 0.65f;
constexpr float kBodyHeight = 2.3f;
constexpr float kBodyHalfLength = 1.2f;
// Each obstacle's parts stay within this distance along the track of its middle.
constexpr float kReach = 12.0f;
constexpr float kProbeRadius = 2.0f;
constexpr float kProbeLength = 5.0f;
constexpr double kFrameSeconds = 1.0 / 60.0;
// A player crossing from one end of the reach to the other takes this many frames.
const int kCrossingFrames = static_cast<int>(std::ceil(2.0f * kReach / ObstacleCrossing::kPlayerSpeed * 60.0f)) + 1;
// The motion starts one frame after the obstacle's delay; measure from a little later.
constexpr float kSettleSeconds = 0.2f;

struct Interval {
  float from;
  float to;
};

// Where along the lane (from the obstacle's middle) a body's centre would touch a part, this frame.
class LaneSweep {
public:
  LaneSweep(PhysicsWorld& world, const TrackPose& pose, float lateral)
      : world_(world), origin_(pose.position + pose.right * lateral), forward_(pose.forward) {}

  std::vector<Interval> Occupied() const {
    std::vector<Interval> occupied;
    const LayerMask mask = LayerMask::GetMask({"Obstacle"});
    for (const float height : {kBodyHalfWidth, kBodyHeight - kBodyHalfWidth}) {
      const glm::vec3 lift{0.0f, height, 0.0f};
      std::map<const Collider*, Interval> touched;
      for (const SphereCastHit& hit :
           world_.SphereCastAll(origin_ + lift - forward_ * kReach, kBodyHalfWidth, forward_, 2.0f * kReach, mask))
        touched[hit.collider] = {hit.distance - kReach, kReach};
      for (const SphereCastHit& hit :
           world_.SphereCastAll(origin_ + lift + forward_ * kReach, kBodyHalfWidth, -forward_, 2.0f * kReach, mask))
        if (auto found = touched.find(hit.collider); found != touched.end()) found->second.to = kReach - hit.distance;
      // The body is longer than the sphere that stands for its width.
      const float longer = kBodyHalfLength - kBodyHalfWidth;
      for (const auto& [collider, interval] : touched)
        occupied.push_back({interval.from - longer, interval.to + longer});
    }
    return occupied;
  }

  // What the opponent's probe sees from `along` on the lane.
  bool ProbeSees(float along) const {
    return !world_
                .SphereCastAll(origin_ + forward_ * along, kProbeRadius, forward_, kProbeLength,
                               LayerMask::GetMask({"Obstacle"}))
                .empty();
  }

private:
  PhysicsWorld& world_;
  glm::vec3 origin_;
  glm::vec3 forward_;
};

bool Inside(const std::vector<Interval>& occupied, float along) {
  return std::any_of(occupied.begin(), occupied.end(),
                     [&](const Interval& interval) { return along >= interval.from && along <= interval.to; });
}

struct Walker {
  int startFrame = 0;
  float along = -TrackLayout::kObstacleAt;
  // The place furthest back along the lane where the probe has halted it.
  float firstHalt = kReach;
  bool hit = false;
  bool done = false;
};

struct Measured {
  int firstFrame = 0;
  int cycleFrames = 0;
  int lastFrame = 0;
  std::vector<std::vector<Interval>> left, right;  // per frame from firstFrame
  std::vector<Walker> walkers;
  // The place furthest back along the right lane where a part has touched a body.
  float dangerStart = kReach;
};

// The safe start moments of a cycle, for a body setting off from before the obstacle's reach.
LaneCrossing PlayerCrossing(const std::vector<std::vector<Interval>>& frames, int cycleFrames) {
  const float perFrame = ObstacleCrossing::kPlayerSpeed * static_cast<float>(kFrameSeconds);
  std::vector<bool> safe(static_cast<std::size_t>(cycleFrames), true);
  for (int start = 0; start < cycleFrames; ++start)
    for (int f = start; f < static_cast<int>(frames.size()); ++f) {
      const float along = -kReach + perFrame * static_cast<float>(f - start);
      if (along > kReach) break;
      if (Inside(frames[static_cast<std::size_t>(f)], along)) {
        safe[static_cast<std::size_t>(start)] = false;
        break;
      }
    }
  LaneCrossing crossing;
  const int safeCount = static_cast<int>(std::count(safe.begin(), safe.end(), true));
  crossing.safeShare = static_cast<float>(safeCount) / static_cast<float>(cycleFrames);
  // The cycle repeats, so a run may go on from its end to its beginning.
  int longest = safeCount == cycleFrames ? cycleFrames : 0;
  for (int start = 0, run = 0; start < 2 * cycleFrames && longest < cycleFrames; ++start) {
    run = safe[static_cast<std::size_t>(start % cycleFrames)] ? run + 1 : 0;
    longest = std::max(longest, std::min(run, cycleFrames));
  }
  crossing.windowSeconds = static_cast<float>(longest * kFrameSeconds);
  return crossing;
}

}  // namespace

ObstacleCrossing::ObstacleCrossing(Engine& engine, const LevelRecipe& recipe, int levelNumber)
    : engine_(engine), recipe_(recipe), layout_(recipe) {
  SceneObject* level = LevelFactory::BuildLevel(engine, recipe, levelNumber);
  // Only the obstacles' parts are on the layer the casts look at; the rest would only slow them.
  for (const char* part : {"Track", "Zones", "Theme"}) level->FindChild(part)->SetActive(false);
  level->SetActive(true);
}

std::vector<CrossingResult> ObstacleCrossing::Run() {
  PhysicsWorld& world = engine_.Facility<PhysicsWorld>();
  std::vector<Measured> measured;
  int lastFrame = 0;
  for (const TrackLayout::Obstacle& obstacle : layout_.Obstacles()) {
    const TrackModule& module = recipe_.modules[static_cast<std::size_t>(obstacle.module)];
    Measured m;
    m.firstFrame = static_cast<int>(std::ceil((module.phase + kSettleSeconds) / kFrameSeconds));
    m.cycleFrames = static_cast<int>(std::lround(module.period / kFrameSeconds));
    m.lastFrame = m.firstFrame + static_cast<int>(std::ceil((2.0f * module.period + 4.0f) / kFrameSeconds));
    for (int k = 0; k < kOpponentRuns; ++k) m.walkers.push_back({m.firstFrame + k * m.cycleFrames / kOpponentRuns});
    lastFrame = std::max(lastFrame, m.lastFrame);
    measured.push_back(std::move(m));
  }

  const float walkerStep = kOpponentSpeed * static_cast<float>(kFrameSeconds);
  for (int frame = 0; frame <= lastFrame; ++frame) {
    engine_.RunFrame(kHeadlessFrameTicks);
    for (std::size_t i = 0; i < measured.size(); ++i) {
      Measured& m = measured[i];
      if (frame < m.firstFrame || frame > m.lastFrame) continue;
      // Done once a cycle of start moments has been crossed and every opponent run has ended.
      const bool crossed = frame >= m.firstFrame + m.cycleFrames + kCrossingFrames;
      if (crossed && std::all_of(m.walkers.begin(), m.walkers.end(), [](const Walker& w) { return w.done; })) continue;
      const TrackPose pose = layout_.PoseAt(layout_.Obstacles()[i].centre);
      const LaneSweep left(world, pose, -TrackLayout::kLaneOffset);
      const LaneSweep right(world, pose, TrackLayout::kLaneOffset);
      if (!crossed) m.left.push_back(left.Occupied());
      m.right.push_back(right.Occupied());
      for (const Interval& interval : m.right.back()) m.dangerStart = std::min(m.dangerStart, interval.from);
      for (Walker& walker : m.walkers) {
        if (walker.done || frame < walker.startFrame) continue;
        if (right.ProbeSees(walker.along))
          walker.firstHalt = std::min(walker.firstHalt, walker.along);
        else
          walker.along += walkerStep;
        if (Inside(m.right.back(), walker.along)) walker.hit = walker.done = true;
        if (walker.along > kReach) walker.done = true;
      }
    }
  }

  std::vector<CrossingResult> results;
  for (std::size_t i = 0; i < measured.size(); ++i) {
    const Measured& m = measured[i];
    const TrackModule& module = recipe_.modules[static_cast<std::size_t>(layout_.Obstacles()[i].module)];
    CrossingResult result;
    result.number = static_cast<int>(i) + 1;
    result.kind = module.kind;
    result.period = module.period;
    result.left = PlayerCrossing(m.left, m.cycleFrames);
    result.right = PlayerCrossing(m.right, m.cycleFrames);
    for (const Walker& walker : m.walkers) {
      // Halted before any part could reach it: it waited for the obstacle.
      const bool waited = walker.firstHalt < m.dangerStart;
      ++result.opponent.runs;
      result.opponent.waited += waited ? 1 : 0;
      result.opponent.hitAfterWaiting += walker.hit && waited ? 1 : 0;
      result.opponent.hitWithoutWaiting += walker.hit && !waited ? 1 : 0;
      result.opponent.stuck += walker.done ? 0 : 1;
    }
    results.push_back(result);
  }
  return results;
}
