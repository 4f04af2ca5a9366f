/*
 * Makes a list of points travellable by distance. The constructor prepares the points and curve
 * controls, then fills a table of running distances, with a fixed number of samples per segment.
 * Locate searches that table to turn a distance into a segment and a parameter u within it, from
 * which Evaluate computes the position and Derivative the direction.
 */
#include "platform/path/PathShape.h"

#include <algorithm>
#include <utility>

PathShape::PathShape(std::vector<glm::vec3> points, PathKind kind, bool closed, int samplesPerSegment)
    : points_(std::move(points)), kind_(kind), samples_(std::max(samplesPerSegment, 1)) {
  // A single point has nothing to close.
  if (closed && points_.size() > 1) points_.push_back(points_.front());
  // The curve needs a neighbour beyond each end. A closed path borrows it from the other side of
  // the loop; an open one mirrors the inner point, so ends at 0 and 10 get -10 and 20. Point i
  // therefore sits at controls_[i + 1].
  if (kind_ == PathKind::CatmullRom && points_.size() > 1) {
    const std::size_t last = points_.size() - 1;
    controls_.reserve(points_.size() + 2);
    controls_.push_back(closed ? points_[last - 1] : 2.0f * points_[0] - points_[1]);
    controls_.insert(controls_.end(), points_.begin(), points_.end());
    controls_.push_back(closed ? points_[1] : 2.0f * points_[last] - points_[last - 1]);
  }
  if (kind_ == PathKind::Linear)
    MeasureLinear();
  else
    MeasureCurve();
}

void PathShape::MeasureLinear() {
  const std::size_t segments = points_.size() - 1;
  // Neighbouring segments share an entry: 3 points with 10 samples give 21 entries, and the middle
  // point is entry 10. A single point leaves just one entry, 0.
  sampleDistances_.assign(segments * static_cast<std::size_t>(samples_) + 1, 0.0f);
  for (std::size_t s = 0; s < segments; ++s) {
    const float length = glm::distance(points_[s], points_[s + 1]);
    const std::size_t base = s * static_cast<std::size_t>(samples_);
    // k / samples_ is exactly 1 at the segment's end, so the point distances are plain sums of
    // segment lengths.
    for (int k = 1; k <= samples_; ++k)
      sampleDistances_[base + static_cast<std::size_t>(k)] =
          sampleDistances_[base] + length * (static_cast<float>(k) / static_cast<float>(samples_));
  }
}

void PathShape::MeasureCurve() {
  const int segments = PointCount() - 1;
  sampleDistances_.assign(static_cast<std::size_t>(segments * samples_ + 1), 0.0f);
  const float width = 1.0f / static_cast<float>(samples_);
  for (int s = 0; s < segments; ++s)
    for (int k = 0; k < samples_; ++k) {
      const std::size_t index = static_cast<std::size_t>(s * samples_ + k);
      // Each entry adds one interval's arc length to the entry before, so the table never
      // decreases, as the binary search in Locate requires.
      sampleDistances_[index + 1] = sampleDistances_[index] + ArcLength(s, static_cast<float>(k) * width, width);
    }
}

float PathShape::ArcLength(int segment, float from, float width) const {
  // Simpson's rule over the speed of the curve's parameter.
  const float start = glm::length(Derivative({segment, from}));
  const float middle = glm::length(Derivative({segment, from + 0.5f * width}));
  const float end = glm::length(Derivative({segment, from + width}));
  // At a constant speed of 6 and a width of 0.1 this gives 0.1 * 36 / 6 = 0.6.
  return width * (start + 4.0f * middle + end) / 6.0f;
}

float PathShape::DistanceOfPoint(int index) const {
  return sampleDistances_[static_cast<std::size_t>(index * samples_)];
}

std::vector<float> PathShape::SegmentLengths() const {
  std::vector<float> lengths;
  for (int s = 0; s + 1 < PointCount(); ++s) lengths.push_back(DistanceOfPoint(s + 1) - DistanceOfPoint(s));
  return lengths;
}

PathShape::Place PathShape::Locate(float distance) const {
  if (PointCount() < 2) return {0, 0.0f};
  const float d = std::clamp(distance, 0.0f, Length());
  // The sample interval holding d; the path's end falls in the last interval.
  const auto after = std::upper_bound(sampleDistances_.begin(), sampleDistances_.end(), d);
  // In a table of 0, 1, 2, a distance of 1 gives interval 1. A distance of 2 finds no greater
  // entry, and the limit keeps it in interval 1 too, so j + 1 stays a valid index.
  const std::size_t j =
      std::min(static_cast<std::size_t>(after - sampleDistances_.begin()), sampleDistances_.size() - 1) - 1;
  const float span = sampleDistances_[j + 1] - sampleDistances_[j];
  const float width = 1.0f / static_cast<float>(samples_);
  // With 10 samples per segment, interval 13 starts in segment 1 at u = 0.3.
  const Place start{static_cast<int>(j) / samples_, static_cast<float>(static_cast<int>(j) % samples_) * width};
  // Coinciding points can make an interval of zero length, which must not be divided by.
  const float within = span > 0.0f ? (d - sampleDistances_[j]) / span : 0.0f;
  Place place{start.segment, start.u + within * width};
  // Interpolation is already exact on straight segments and at the ends of an interval.
  if (kind_ == PathKind::Linear || within <= 0.0f || within >= 1.0f) return place;
  // The parameter's speed changes inside an interval: one Newton step on the arc length from the
  // interval's start takes out most of the surge a straight interpolation would leave.
  const float speed = glm::length(Derivative(place));
  if (speed <= 0.0f) return place;
  const float travelled = sampleDistances_[j] + ArcLength(start.segment, start.u, place.u - start.u);
  // Falling short by 0.02 at a speed of 4 moves u on by 0.005. The clamp keeps the correction
  // inside the interval found.
  place.u = std::clamp(place.u + (d - travelled) / speed, start.u, start.u + width);
  return place;
}

glm::vec3 PathShape::PositionAt(float distance) const { return Evaluate(Locate(distance)); }

glm::vec3 PathShape::TangentAt(float distance) const {
  // A single point has no segment for Derivative to read, so the tangent is zero.
  if (PointCount() < 2) return glm::vec3(0.0f);
  return Derivative(Locate(distance));
}

glm::vec3 PathShape::Evaluate(const Place& place) const {
  const std::size_t s = static_cast<std::size_t>(place.segment);
  if (PointCount() < 2) return points_.front();
  const float u = place.u;
  if (kind_ == PathKind::Linear) return glm::mix(points_[s], points_[s + 1], u);
  // Segment s runs from p1 to p2; p0 and p3 only bend it.
  const glm::vec3& p0 = controls_[s];
  const glm::vec3& p1 = controls_[s + 1];
  const glm::vec3& p2 = controls_[s + 2];
  const glm::vec3& p3 = controls_[s + 3];
  // The polynomial lands on its end point only up to rounding; the path's end must be exact.
  if (u >= 1.0f) return p2;
  return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (u * u) +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * (u * u * u));
}

// The result is the change per unit of u, not a unit vector. Its length is the speed that
// ArcLength integrates and Locate divides by.
glm::vec3 PathShape::Derivative(const Place& place) const {
  const std::size_t s = static_cast<std::size_t>(place.segment);
  if (kind_ == PathKind::Linear) return points_[s + 1] - points_[s];
  const float u = place.u;
  const glm::vec3& p0 = controls_[s];
  const glm::vec3& p1 = controls_[s + 1];
  const glm::vec3& p2 = controls_[s + 2];
  const glm::vec3& p3 = controls_[s + 3];
  return 0.5f * ((p2 - p0) + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (2.0f * u) +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * (3.0f * u * u));
}
