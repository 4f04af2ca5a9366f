#pragma once
// The geometry of one path: its points, the curve through them, and distances along it.
//
// Distances come from a table of samples per segment. A straight segment's samples are exact; on a
// Catmull-Rom segment the arc between two samples is integrated (Simpson's rule), and a distance is
// found by interpolating the curve's parameter between the two samples around it and correcting it
// by one Newton step, so equal distances are travelled at equal speed however unevenly the curve's
// parameter runs.
//
// Catmull-Rom end tangents: an open path mirrors its second point through the first (and the
// next-to-last through the last), so the curve leaves each end heading straight for its neighbour; a
// closed path takes its neighbours round the loop.
#include "platform/path/PathKind.h"

#include <glm/glm.hpp>

#include <vector>

class PathShape {
public:
  // A closed path gets a last segment back to the first point, and that point again as its last.
  // `points` must not be empty; `samplesPerSegment` is at least 1.
  PathShape(std::vector<glm::vec3> points, PathKind kind, bool closed, int samplesPerSegment);

  // Points of the path, the closing one included.
  int PointCount() const { return static_cast<int>(points_.size()); }
  const glm::vec3& Point(int index) const { return points_[static_cast<std::size_t>(index)]; }
  float Length() const { return sampleDistances_.back(); }
  // The distance along the path at which point `index` lies.
  float DistanceOfPoint(int index) const;
  // One per segment, in order.
  std::vector<float> SegmentLengths() const;

  // `distance` is clamped to the path.
  glm::vec3 PositionAt(float distance) const;
  // The direction of travel at `distance` (not normalised; zero on a path without length).
  glm::vec3 TangentAt(float distance) const;
  glm::vec3 PositionAtFraction(float fraction) const { return PositionAt(fraction * Length()); }

private:
  struct Place {
    int segment;
    float u;
  };

  Place Locate(float distance) const;
  glm::vec3 Evaluate(const Place& place) const;
  glm::vec3 Derivative(const Place& place) const;
  // Length of the curve of `segment` from parameter `from` over `width`.
  float ArcLength(int segment, float from, float width) const;
  void MeasureLinear();
  void MeasureCurve();

  std::vector<glm::vec3> points_;
  // Catmull-Rom control points: the points with one made-up neighbour before the first and after the
  // last; segment s runs from controls_[s + 1] to controls_[s + 2].
  std::vector<glm::vec3> controls_;
  PathKind kind_;
  int samples_;
  // Distance from the start at sample k of segment s, at index s * samples_ + k; point s sits at
  // s * samples_, and the last entry is the path's length.
  std::vector<float> sampleDistances_;
};
