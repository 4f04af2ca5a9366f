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

namespace {

// The spheres that stand for the body's box reach this much beyond its sides, and the box is taken
// this much longer: the poses the physics steps see fall between frames.
constexpr float kMargin = 0.1f;
constexpr float kSideMargin = 0.05f;
// The screening sphere reaches this much beyond the column's spheres, so that rounding in the sweep
// cannot let it miss what one of them meets.
constexpr float kScreenSlack = 0.01f;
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

// The spheres' radius: the body's half width and the margin.
float SweepRadius(const ObstacleProbeRecord::Body& body) { return body.halfWidth + kMargin; }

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
    : obstacle_(mover.Parent()),
      controller_(mover.GetComponent<ObstacleController>()),
      body_(body),
      heights_(SweepHeights(body, SweepRadius(body))),
      screenHeight_(0.5f * (heights_.front() + heights_.back())),
      screenRadius_(0.5f * (heights_.back() - heights_.front()) + SweepRadius(body) + kScreenSlack) {
  const SceneObject& obstacle = mover.Parent() ? *mover.Parent() : mover;
  forward_ = obstacle.Forward();
  right_ = obstacle.Right();
  origin_ = obstacle.Position() + right_ * lateral;
  const auto* cycle = mover.GetComponent<ObstacleProbeCycle>();
  period_ = cycle ? SecondsToTicks(cycle->period) : 0;
  // One moment per headless frame of the cycle.
  const auto count =
      static_cast<std::size_t>(std::max<Ticks>(1, (period_ + kHeadlessFrameTicks / 2) / kHeadlessFrameTicks));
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

std::size_t ObstacleProbeRecord::AddCasts(Ticks now, std::vector<SphereCast>& casts) {
  if (Complete() || period_ <= 0 || !Started()) return 0;
  if (startedAt_ < 0) startedAt_ = now;
  if (now - startedAt_ < kSettleTicks) return 0;
  if (firstWatch_ < 0) firstWatch_ = now;
  if (watched_[BinOf(now)]) return 0;
  const LayerMask mask = LayerMask::GetMask({"Obstacle"});
  if (screenedAt_ != now) {
    const glm::vec3 centre = origin_ + kUp * screenHeight_;
    casts.push_back({centre - forward_ * kSweepReach, screenRadius_, forward_, 2.0f * kSweepReach, mask});
    return 1;
  }
  // Each height sweeps the lane both ways, from its far ends: the near side of every touched
  // stretch forward and its far side back.
  const float radius = SweepRadius(body_);
  for (const float height : heights_) {
    const glm::vec3 lane = origin_ + kUp * height;
    casts.push_back({lane - forward_ * kSweepReach, radius, forward_, 2.0f * kSweepReach, mask});
    casts.push_back({lane + forward_ * kSweepReach, radius, -forward_, 2.0f * kSweepReach, mask});
  }
  return 2 * heights_.size();
}

void ObstacleProbeRecord::Take(Ticks now, std::span<const std::vector<SphereCastHit>> hits) {
  const bool swept = screenedAt_ == now;
  if (!swept && !hits.front().empty()) {
    screenedAt_ = now;
    return;
  }
  screenedAt_ = -1;
  const std::size_t bin = BinOf(now);
  bins_[bin] = swept ? Stretches(hits) : std::vector<Stretch>{};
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

std::vector<ObstacleProbeRecord::Stretch> ObstacleProbeRecord::Stretches(
    std::span<const std::vector<SphereCastHit>> hits) const {
  // A column of spheres covers the box's ends, corners too, when it is swept a half length further.
  const float longer = body_.halfLength + kMargin;
  const float reach = kSweepReach;
  std::vector<Stretch> touched;
  for (std::size_t pair = 0; pair + 1 < hits.size(); pair += 2) {
    // Each collider the forward cast meets, once (a cast names each once), with its far side from the
    // backward cast.
    const std::vector<SphereCastHit>& forward = hits[pair];
    const std::vector<SphereCastHit>& backward = hits[pair + 1];
    for (const SphereCastHit& near : forward) {
      Stretch stretch{near.distance - reach, reach};
      const auto far = std::find_if(backward.begin(), backward.end(),
                                    [&](const SphereCastHit& hit) { return hit.collider == near.collider; });
      if (far != backward.end()) stretch.to = reach - far->distance;
      touched.push_back({stretch.from - longer, stretch.to + longer});
    }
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
