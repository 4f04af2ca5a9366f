/*
 * Lays the recipe's modules end to end as lines, arcs and jumps, between a fixed run-up and
 * run-in, and answers where a distance along them lies. The constructor appends the segments in
 * order, and Append starts each where PoseOn puts the end of the one before, so position and
 * heading carry on without a break. Only when all segments are in place are the stations derived
 * from them. PoseAt then picks the segment for a distance and hands it to PoseOn.
 */
#include "scenes/models/TrackLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLineStep = 4.0f;
constexpr float kArcStep = 3.0f;
constexpr float kArcStepRadians = 7.5f * 3.14159265f / 180.0f;
constexpr float kJumpStep = 1.0f;

glm::vec3 HeadingForward(float heading) { return {std::sin(heading), 0.0f, std::cos(heading)}; }
glm::vec3 HeadingRight(float heading) { return {std::cos(heading), 0.0f, -std::sin(heading)}; }

}  // namespace

float TrackLayout::JumpHeight(float length) { return 0.3f + 0.1f * length; }

TrackLayout::TrackLayout(const LevelRecipe& recipe) {
  Append(Shape::line, kStartLength);
  for (std::size_t i = 0; i < recipe.modules.size(); ++i) {
    const TrackModule& module = recipe.modules[i];
    switch (module.kind) {
      case ModuleKind::straight: Append(Shape::line, module.length); break;
      case ModuleKind::curve: {
        // length_ is still the end of the previous module here, so each place is recorded before
        // Append moves it on.
        if (module.radius <= kSharpRadius) sharpCurves_.push_back(length_);
        const float turn = glm::radians(module.angle);
        // The length ignores the sign of the angle and the turn rate carries it: 90 degrees at
        // radius 20 gives 31.4 m at 0.05 radians per metre, -90 degrees the same length at -0.05.
        Append(Shape::arc, std::abs(turn) * module.radius, turn > 0.0f ? 1.0f / module.radius : -1.0f / module.radius);
        break;
      }
      case ModuleKind::gap:
        gaps_.push_back({length_, length_ + module.length});
        Append(Shape::jump, module.length);
        break;
      case ModuleKind::bridge:
        bridges_.push_back({length_, length_ + module.length});
        Append(Shape::line, module.length);
        break;
      default:
        obstacles_.push_back({static_cast<int>(i), module.kind, length_, length_ + kObstacleAt});
        Append(Shape::line, kObstacleLength);
        break;
    }
  }
  Append(Shape::line, kFinishRunIn);

  for (const Segment& segment : segments_) {
    // Rounding up keeps the pieces within the step: the 14 m start becomes 4 pieces of 3.5 m. The
    // 1e-3 stops a rounding error from adding a piece to an exact fit, and max leaves one station
    // for a segment of no length.
    const int pieces = std::max(1, static_cast<int>(std::ceil(segment.length / StationStep(segment) - 1e-3f)));
    for (int piece = 0; piece < pieces; ++piece)
      stations_.push_back(segment.start + segment.length * static_cast<float>(piece) / static_cast<float>(pieces));
  }
  stations_.push_back(length_);
}

void TrackLayout::Append(Shape shape, float length, float turnRate) {
  Segment segment;
  segment.shape = shape;
  segment.start = length_;
  segment.length = length;
  segment.turnRate = turnRate;
  segment.jumpHeight = shape == Shape::jump ? JumpHeight(length) : 0.0f;
  if (!segments_.empty()) {
    const Segment& last = segments_.back();
    const TrackPose end = PoseOn(last, last.start + last.length);
    segment.origin = {end.position.x, 0.0f, end.position.z};
    segment.heading = glm::radians(end.headingDegrees);
  }
  segments_.push_back(segment);
  length_ += length;
}

float TrackLayout::StationStep(const Segment& segment) {
  switch (segment.shape) {
    // Below a radius of about 22.9 m the angle is the tighter limit: at radius 18 the step is 2.36
    // m instead of 3.
    case Shape::arc: return std::min(kArcStep, kArcStepRadians / std::abs(segment.turnRate));
    case Shape::jump: return kJumpStep;
    case Shape::line: break;
  }
  return kLineStep;
}

TrackPose TrackLayout::PoseOn(const Segment& segment, float s) const {
  const float along = s - segment.start;
  TrackPose pose;
  float heading = segment.heading;
  if (segment.shape == Shape::arc) {
    heading += segment.turnRate * along;
    const float k = segment.turnRate;
    // The heading's sine and cosine integrated along the arc, so k must not be zero. From heading
    // 0 with k = 0.1, a quarter turn to the right ends at x = 10, z = 10.
    pose.position = segment.origin + glm::vec3((std::cos(segment.heading) - std::cos(heading)) / k, 0.0f,
                                               (std::sin(heading) - std::sin(segment.heading)) / k);
  } else {
    pose.position = segment.origin + HeadingForward(heading) * along;
  }
  pose.forward = HeadingForward(heading);
  pose.right = HeadingRight(heading);
  pose.headingDegrees = glm::degrees(heading);
  if (segment.shape == Shape::jump && along > 0.0f && along < segment.length) {
    // A bump that leaves and meets the ground level, so the path has no kink at either edge.
    const float u = along / segment.length;
    const float pi = 3.14159265f;
    pose.position.y = segment.jumpHeight * std::sin(pi * u) * std::sin(pi * u);
    const float rise = segment.jumpHeight * pi * std::sin(2.0f * pi * u) / segment.length;
    pose.forward = glm::normalize(pose.forward + glm::vec3(0.0f, rise, 0.0f));
  }
  return pose;
}

TrackPose TrackLayout::PoseAt(float s) const {
  // The last segment whose start is at or before s; before the start the first one runs backwards.
  auto after = std::upper_bound(segments_.begin(), segments_.end(), s,
                                [](float value, const Segment& segment) { return value < segment.start; });
  const Segment& segment = after == segments_.begin() ? segments_.front() : *std::prev(after);
  if (s > length_) {
    TrackPose end = PoseOn(segments_.back(), length_);
    end.position += end.forward * (s - length_);
    return end;
  }
  return PoseOn(segment, s);
}

glm::vec3 TrackLayout::PointAt(float s, float lateral) const {
  const TrackPose pose = PoseAt(s);
  return pose.position + pose.right * lateral;
}

int TrackLayout::StationAt(float s) const {
  // The tolerance accepts an s that rounding left just above its station. Between stations the
  // next one is returned, and past the end the number of stations.
  const auto found = std::lower_bound(stations_.begin(), stations_.end(), s - 1e-3f);
  return static_cast<int>(found - stations_.begin());
}

std::vector<TrackLayout::Span> TrackLayout::GroundSpans() const {
  std::vector<Span> crossings = gaps_;
  crossings.insert(crossings.end(), bridges_.begin(), bridges_.end());
  std::sort(crossings.begin(), crossings.end(), [](const Span& a, const Span& b) { return a.start < b.start; });
  std::vector<Span> spans;
  float from = -kGroundMargin;
  for (const Span& crossing : crossings) {
    // A bridge may meet a gap end to end: no land between them.
    if (crossing.start > from) spans.push_back({from, crossing.start});
    // With a gap from 50 to 60 and a bridge from 60 to 80, land ends at 50 and resumes at 80.
    from = crossing.end;
  }
  spans.push_back({from, length_ + kGroundMargin});
  return spans;
}
