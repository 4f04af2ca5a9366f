// Index: [time] [placement] [reports]
#include "platform/path/PathTween.h"

#include "platform/object/EulerAngles.h"
#include "platform/path/PathFacing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A speed turns into a time through the path's length: 30 units at 20 a second take 1.5 s. A speed
// of zero or less gives no duration, so the movement finishes at its first unpaused advance.
Ticks DurationOf(const PathSettings& settings, float length) {
  double seconds = settings.speedOrDuration;
  if (settings.speedBased)
    seconds = settings.speedOrDuration > 0.0f ? static_cast<double>(length) / settings.speedOrDuration : 0.0;
  return std::max<Ticks>(0, SecondsToTicks(seconds));
}

// Where a jump looks for the first moment a point is reached: fine enough to find the first of the
// passes an overshooting easing makes, before homing in on the exact tick.
constexpr int kReachScanSteps = 64;

}  // namespace

// The order of the members matters: the shape takes the points out of `settings_`, and the
// duration needs the finished shape's length. Afterwards `settings_.points` must not be read.
PathTween::PathTween(const GameTime& time, SceneObject& object, PathSettings settings)
    : time_(time),
      object_(&object),
      settings_(std::move(settings)),
      shape_(std::move(settings_.points), settings_.kind, settings_.closeLoop, settings_.resolution),
      duration_(DurationOf(settings_, shape_.Length())),
      lastClock_(time.NowTicks()) {}

void PathTween::Kill() {
  // A movement that is completing has already ended when `onUpdate` runs, so a kill from there
  // changes nothing and `onComplete` still follows.
  if (ended_) return;
  ended_ = true;
  ++generation_;
}

void PathTween::SetTimeScale(float scale) { timeScale_ = std::isfinite(scale) ? std::max(0.0f, scale) : 1.0f; }

// [time]

int PathTween::LegAt(Ticks at) const {
  // The exact turning tick belongs to the new leg: with a duration of 120, tick 119 is on leg 0
  // and tick 120 on leg 1. Without a duration the division below would be by zero.
  if (!settings_.backAndForth || duration_ == 0) return 0;
  return static_cast<int>(at / duration_);
}

float PathTween::DistanceAt(Ticks at) const {
  const int leg = LegAt(at);
  const Ticks within = at - static_cast<Ticks>(leg) * duration_;
  double t = duration_ > 0 ? static_cast<double>(within) / static_cast<double>(duration_) : 1.0;
  // Time is reversed before the easing, not after it, so 30 ticks into a backward leg of 120 gives
  // the place the forward leg had at 90.
  if (!IsForward(leg)) t = 1.0 - t;
  const float length = shape_.Length();
  // An easing that overshoots is held at the path's ends.
  return std::clamp(settings_.easing.Evaluate(static_cast<float>(t)) * length, 0.0f, length);
}

Ticks PathTween::TicksToReach(int leg, int point) const {
  const bool forward = IsForward(leg);
  const float target = shape_.DistanceOfPoint(point);
  const Ticks legStart = static_cast<Ticks>(leg) * duration_;
  const auto reached = [&](Ticks within) {
    const float distance = DistanceAt(legStart + within);
    return forward ? distance >= target : distance <= target;
  };
  if (reached(0)) return 0;
  Ticks before = 0;
  Ticks after = duration_;
  for (int step = 1; step <= kReachScanSteps; ++step) {
    // The last probe is the leg's end, which `DistanceAt` counts as the next leg's start; both
    // give the same place.
    const Ticks probe = duration_ * step / kReachScanSteps;
    if (reached(probe)) {
      after = probe;
      break;
    }
    before = probe;
  }
  // An easing that never gets there leaves the point at the leg's end.
  if (before == duration_) return duration_;
  // Halving keeps `before` short of the point and `after` at or past it. With a duration of 640
  // the scan may leave 70 and 80; if 73 is the first tick there, the probes 75, 72 and 73 find it.
  while (after - before > 1) {
    const Ticks middle = before + (after - before) / 2;
    if (reached(middle))
      after = middle;
    else
      before = middle;
  }
  return after;
}

float PathTween::ElapsedFraction() const {
  // A completed movement without duration would otherwise answer 0.
  if (complete_) return 1.0f;
  if (duration_ == 0) return 0.0f;
  const Ticks within = elapsed_ - static_cast<Ticks>(LegAt(elapsed_)) * duration_;
  return static_cast<float>(static_cast<double>(within) / static_cast<double>(duration_));
}

// [placement]

glm::vec3 PathTween::HeadingAt(float distance, bool forward) const {
  const float sign = forward ? 1.0f : -1.0f;
  if (settings_.lookAhead > 0.0f) {
    const float length = shape_.Length();
    // On a loop of length 40, looking 0.05 ahead from 39 gives 41, which wraps to 1; going
    // backward from 1 gives -1, which wraps to 39.
    float ahead = distance + sign * settings_.lookAhead * length;
    // A loop looks round its seam; an open path looks no further than its ends.
    if (settings_.closeLoop && length > 0.0f) ahead -= std::floor(ahead / length) * length;
    const glm::vec3 toward = shape_.PositionAt(ahead) - shape_.PositionAt(distance);
    if (glm::dot(toward, toward) > 1e-10f) return toward;
  }
  // At the end of an open path the place ahead is the place itself, so the curve's own direction
  // decides.
  return sign * shape_.TangentAt(distance);
}

void PathTween::Place(Ticks at) {
  SceneObject* object = object_.Get();
  if (!object) return;
  const bool local = settings_.localPoints;
  const float distance = DistanceAt(at);
  glm::vec3 position = shape_.PositionAt(distance);
  // Locked axes keep what the object has at this moment, so changes made to them elsewhere
  // survive.
  const glm::vec3 current = local ? object->LocalPosition() : object->Position();
  for (int axis = 0; axis < 3; ++axis)
    if (LocksAxis(settings_.lockPosition, axis)) position[axis] = current[axis];
  if (local)
    object->SetLocalPosition(position);
  else
    object->SetPosition(position);
  initialized_ = true;
  if (settings_.orientation == PathOrientation::None) return;

  const glm::vec3 heading = HeadingAt(distance, IsForward(LegAt(at)));
  if (std::optional<glm::quat> facing = FacingRotation(settings_.orientation, heading)) {
    if (settings_.lockRotation != AxisLock::None) {
      const glm::vec3 kept = EulerFromQuat(local ? object->LocalRotation() : object->Rotation());
      glm::vec3 angles = EulerFromQuat(*facing);
      for (int axis = 0; axis < 3; ++axis)
        if (LocksAxis(settings_.lockRotation, axis)) angles[axis] = kept[axis];
      facing = QuatFromEuler(angles);
    }
    if (local)
      object->SetLocalRotation(*facing);
    else
      object->SetRotation(*facing);
  }
}

void PathTween::Initialize() {
  if (IsLive()) Place(elapsed_);
}

void PathTween::GoToWaypoint(int point) {
  if (!IsLive()) return;
  const int leg = LegAt(elapsed_);
  const int target = std::clamp(point, 0, shape_.PointCount() - 1);
  elapsed_ = static_cast<Ticks>(leg) * duration_ + TicksToReach(leg, target);
  // Kept even when the point lies at the leg's end, where `elapsed_` already counts as the next
  // leg: the next advance then still reports the point before turning.
  reportLeg_ = leg;
  nextPoint_ = target;
  ++generation_;
  paused_ = false;
  Place(elapsed_);
}

void PathTween::Seek(double seconds) {
  if (!IsLive()) return;
  elapsed_ = std::max<Ticks>(0, SecondsToTicks(seconds));
  if (!settings_.backAndForth) elapsed_ = std::min(elapsed_, duration_);
  ResetReports();
  ++generation_;
  Place(elapsed_);
}

// [reports]

void PathTween::ResetReports() {
  // A point exactly at the new place stays due. With points at 0, 10 and 25, a seek to distance 10
  // leaves point 1 next in either direction.
  reportLeg_ = LegAt(elapsed_);
  const float distance = DistanceAt(elapsed_);
  const int count = shape_.PointCount();
  if (IsForward(reportLeg_)) {
    nextPoint_ = 0;
    while (nextPoint_ < count && shape_.DistanceOfPoint(nextPoint_) < distance) ++nextPoint_;
  } else {
    nextPoint_ = count - 1;
    while (nextPoint_ >= 0 && shape_.DistanceOfPoint(nextPoint_) > distance) --nextPoint_;
  }
}

void PathTween::StartLeg(int leg) {
  reportLeg_ = leg;
  // The end the leg turns at was reported as the last point of the leg before.
  nextPoint_ = IsForward(leg) ? 1 : shape_.PointCount() - 2;
}

bool PathTween::ReportPoint() {
  // The index moves on before the callback runs, because a seek or jump inside it sets
  // `nextPoint_` anew.
  const int point = IsForward(reportLeg_) ? nextPoint_++ : nextPoint_--;
  if (settings_.onWaypoint) settings_.onWaypoint(point);
  return generation_ == advanceGeneration_;
}

bool PathTween::ReportUpTo(float distance) {
  if (IsForward(reportLeg_)) {
    // `nextPoint_` never steps back here, so an easing that swings back over a point does not
    // report it twice.
    while (nextPoint_ < shape_.PointCount() && shape_.DistanceOfPoint(nextPoint_) <= distance)
      if (!ReportPoint()) return false;
  } else {
    while (nextPoint_ >= 0 && shape_.DistanceOfPoint(nextPoint_) >= distance)
      if (!ReportPoint()) return false;
  }
  return true;
}

bool PathTween::ReportRestOfLeg() {
  // The leg's end is reached whatever the easing's last value: every point left on it counts.
  if (IsForward(reportLeg_)) {
    while (nextPoint_ < shape_.PointCount())
      if (!ReportPoint()) return false;
  } else {
    while (nextPoint_ >= 0)
      if (!ReportPoint()) return false;
  }
  return true;
}

bool PathTween::Notify(const std::function<void()>& callback) {
  if (callback) callback();
  return generation_ == advanceGeneration_;
}

bool PathTween::Advance() {
  if (!IsLive()) {
    ended_ = true;
    return false;
  }
  const Ticks now = time_.NowTicks();
  const Ticks delta = now - lastClock_;
  // Taken before the pause check, so that paused time is not made up on resuming.
  lastClock_ = now;
  if (paused_) return true;
  elapsed_ += timeScale_ == 1.0f ? delta : static_cast<Ticks>(std::llround(static_cast<double>(delta) * timeScale_));
  // A back-and-forth of no length has nothing to run over: it completes like a one-way movement.
  const bool finishing = (!settings_.backAndForth || duration_ == 0) && elapsed_ >= duration_;
  if (finishing) elapsed_ = duration_;
  // Placed before any report, so callbacks find the object at its new position.
  Place(elapsed_);

  advanceGeneration_ = generation_;
  const int leg = LegAt(elapsed_);
  // One long advance may pass several ends: from leg 0 to tick 250 with a duration of 120, legs 0
  // and 1 are each finished and notified, then leg 2 is reported as far as it has come.
  while (reportLeg_ < leg) {
    if (!ReportRestOfLeg() || !Notify(settings_.onStepComplete)) return IsLive();
    StartLeg(reportLeg_ + 1);
  }
  if (!(finishing ? ReportRestOfLeg() : ReportUpTo(DistanceAt(elapsed_)))) return IsLive();
  if (finishing) {
    // Complete before the last update, so that it already sees the movement as done.
    complete_ = true;
    ended_ = true;
  }
  if (!Notify(settings_.onUpdate)) return IsLive();
  if (finishing && settings_.onComplete) settings_.onComplete();
  return IsLive();
}

void PathTween::ReleaseCallbacks() {
  // A callback may hold a handle on its own movement, and the two would keep each other alive.
  // Clearing one while it runs would destroy what it is using.
  settings_.onWaypoint = nullptr;
  settings_.onStepComplete = nullptr;
  settings_.onComplete = nullptr;
  settings_.onUpdate = nullptr;
}
