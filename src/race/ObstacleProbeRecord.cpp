#include "race/ObstacleProbeRecord.h"

#include "platform/anim/AnimationController.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "race/ObstacleController.h"
#include "race/ObstacleProbeCycle.h"
#include "race/RotateObject.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The spheres that stand for the body's box reach this much beyond its sides, and the box is taken
// this much longer: the poses the physics steps see fall between frames.
constexpr float kMargin = 0.1f;
constexpr float kSideMargin = 0.05f;
// A part jumps into its starting pose in the frames after it is switched on; the cycle begins later.
constexpr Ticks kSettleTicks = kTicksPerSecond / 10;
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

std::vector<ObstacleProbeRecord::Stretch> Merged(std::vector<ObstacleProbeRecord::Stretch> stretches) {
  std::sort(stretches.begin(), stretches.end(), [](const auto& a, const auto& b) { return a.from < b.from; });
  std::vector<ObstacleProbeRecord::Stretch> merged;
  for (const ObstacleProbeRecord::Stretch& stretch : stretches)
    if (!merged.empty() && stretch.from <= merged.back().to)
      merged.back().to = std::max(merged.back().to, stretch.to);
    else
      merged.push_back(stretch);
  return merged;
}

// Heights of the sphere centres that stand for the body's cross-section: spheres of `radius` this
// close together cover it to its sides, corners included, a little beyond its width.
std::vector<float> SweepHeights(const ObstacleProbeRecord::Body& body, float radius) {
  const float covered = body.halfWidth + kSideMargin;
  const float reach = std::sqrt(std::max(0.0f, radius * radius - covered * covered));
  const float lowest = body.bottom + reach;
  const float highest = body.top - reach;
  if (highest <= lowest) return {0.5f * (body.bottom + body.top)};
  const int gaps = static_cast<int>(std::ceil((highest - lowest) / (2.0f * reach)));
  std::vector<float> heights;
  for (int i = 0; i <= gaps; ++i) heights.push_back(lowest + (highest - lowest) * static_cast<float>(i) / gaps);
  return heights;
}

}  // namespace

ObstacleProbeRecord::ObstacleProbeRecord(const SceneObject& mover, float lateral, const Body& body)
    : obstacle_(mover.Parent()), controller_(mover.GetComponent<ObstacleController>()), body_(body) {
  const SceneObject& obstacle = mover.Parent() ? *mover.Parent() : mover;
  forward_ = obstacle.Forward();
  right_ = obstacle.Right();
  origin_ = obstacle.Position() + right_ * lateral;
  const auto* cycle = mover.GetComponent<ObstacleProbeCycle>();
  period_ = cycle ? SecondsToTicks(cycle->period) : 0;
  // One moment per headless frame of the cycle.
  const auto count = static_cast<std::size_t>(std::max<Ticks>(1, (period_ + kHeadlessFrameTicks / 2) / kHeadlessFrameTicks));
  bins_.resize(count);
  watched_.assign(count, false);
}

bool ObstacleProbeRecord::Started() const {
  const ObstacleController* controller = controller_.Get();
  if (!controller) return false;
  const AnimationController* anim = controller->anim.Get();
  const RotateObject* rotate = controller->rotateObj.Get();
  return (anim && anim->Enabled()) || (rotate && rotate->Enabled());
}

void ObstacleProbeRecord::Watch(PhysicsWorld& world, Ticks now) {
  if (Complete() || period_ <= 0 || !Started()) return;
  if (startedAt_ < 0) startedAt_ = now;
  if (now - startedAt_ < kSettleTicks) return;
  if (firstWatch_ < 0) firstWatch_ = now;
  const std::size_t bin = BinOf(now);
  if (watched_[bin]) return;
  bins_[bin] = Sweep(world);
  watched_[bin] = true;
  ++seen_;
  for (const Stretch& stretch : bins_[bin]) {
    reach_.from = std::min(reach_.from, stretch.from);
    reach_.to = std::max(reach_.to, stretch.to);
  }
}

std::size_t ObstacleProbeRecord::BinOf(Ticks at) const {
  if (period_ <= 0 || firstWatch_ < 0) return 0;
  const Ticks phase = ((at - firstWatch_) % period_ + period_) % period_;
  const double binTicks = static_cast<double>(period_) / static_cast<double>(bins_.size());
  return static_cast<std::size_t>(std::llround(static_cast<double>(phase) / binTicks)) % bins_.size();
}

std::vector<ObstacleProbeRecord::Stretch> ObstacleProbeRecord::Sweep(PhysicsWorld& world) const {
  const float radius = body_.halfWidth + kMargin;
  // A column of spheres covers the box's ends, corners too, when it is swept a half length further.
  const float longer = body_.halfLength + kMargin;
  const float reach = kSweepReach;
  const LayerMask mask = LayerMask::GetMask({"Obstacle"});
  std::vector<Stretch> touched;
  for (const float height : SweepHeights(body_, radius)) {
    const glm::vec3 lane = origin_ + kUp * height;
    std::map<const void*, Stretch> byCollider;
    for (const SphereCastHit& hit : world.SphereCastAll(lane - forward_ * reach, radius, forward_, 2.0f * reach, mask))
      byCollider[hit.collider] = {hit.distance - reach, reach};
    for (const SphereCastHit& hit : world.SphereCastAll(lane + forward_ * reach, radius, -forward_, 2.0f * reach, mask))
      if (auto found = byCollider.find(hit.collider); found != byCollider.end()) found->second.to = reach - hit.distance;
    for (const auto& [collider, stretch] : byCollider) touched.push_back({stretch.from - longer, stretch.to + longer});
  }
  return Merged(std::move(touched));
}

float ObstacleProbeRecord::Along(const glm::vec3& point) const { return glm::dot(point - origin_, forward_); }

float ObstacleProbeRecord::Aside(const glm::vec3& point) const { return glm::dot(point - origin_, right_); }

bool ObstacleProbeRecord::Touches(float along, Ticks at) const {
  if (along < reach_.from || along > reach_.to) return false;
  const std::size_t bin = BinOf(at);
  for (const std::size_t near : {bin + bins_.size() - 1, bin, bin + 1})
    for (const Stretch& stretch : bins_[near % bins_.size()])
      if (along >= stretch.from && along <= stretch.to) return true;
  return false;
}
