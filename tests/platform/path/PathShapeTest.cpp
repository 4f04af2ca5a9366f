// Path geometry: lengths, positions by distance, the curve through the points and its closing.
#include "platform/path/PathShape.h"

#include "platform/path/PathFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(PathShapeTest, StraightPathMeasuresItsSegmentsExactly) {
  const PathShape shape(kElbow, PathKind::Linear, false, 10);
  EXPECT_EQ(shape.Length(), 11.0f);
  EXPECT_EQ(shape.SegmentLengths(), (std::vector<float>{5.0f, 6.0f}));
  EXPECT_EQ(shape.DistanceOfPoint(1), 5.0f);
  // Distances off either end are held to the end points, as -1 and 20 show. Inside, 2.5 is half of
  // the first segment, and 8 is 3 units into the second, so z is 4 + 3 = 7.
  const struct {
    float distance;
    glm::vec3 position;
  } cases[] = {{-1.0f, {0, 0, 0}}, {0.0f, {0, 0, 0}},   {2.5f, {1.5f, 0, 2}}, {5.0f, {3, 0, 4}},
               {8.0f, {3, 0, 7}},  {11.0f, {3, 0, 10}}, {20.0f, {3, 0, 10}}};
  for (const auto& c : cases)
    EXPECT_TRUE(Near(shape.PositionAt(c.distance), c.position)) << "at distance " << c.distance;
}

TEST(PathShapeTest, ClosedPathAddsTheWayBackAsALastPoint) {
  const PathShape shape(kElbow, PathKind::Linear, true, 10);
  ASSERT_EQ(shape.PointCount(), 4);
  EXPECT_EQ(shape.Point(3), kElbow[0]);
  // The path starts at the origin, so the length of the last point's vector is the way back: the
  // square root of 109, about 10.44, for a total near 21.44.
  EXPECT_NEAR(shape.Length(), 11.0f + glm::length(kElbow[2]), 1e-5f);
  EXPECT_TRUE(Near(shape.PositionAt(shape.Length()), kElbow[0]));
}

TEST(PathShapeTest, CatmullRomPassesThroughEveryPoint) {
  const Points points = {{0, 0, 0}, {4, 1, 3}, {-2, 0, 8}, {5, 3, 12}, {0, 0, 20}};
  for (const bool closed : {false, true}) {
    const PathShape shape(points, PathKind::CatmullRom, closed, 10);
    // For the closed path the count includes the repeated first point, so the loop also checks
    // that the curve arrives back where it began.
    for (int i = 0; i < shape.PointCount(); ++i)
      EXPECT_TRUE(Near(shape.PositionAt(shape.DistanceOfPoint(i)), shape.Point(i), 1e-4f))
          << "point " << i << (closed ? " of the closed path" : "");
  }
}

TEST(PathShapeTest, CatmullRomLengthFollowsTheCurve) {
  const Points points = {{0, 0, 0}, {10, 0, 10}, {0, 0, 20}, {10, 0, 30}};
  const PathShape curve(points, PathKind::CatmullRom, false, 10);
  const PathShape chords(points, PathKind::Linear, false, 10);
  // A thousand samples a segment stand in for the true length, against which the ten-sample curve
  // may be off by one part in ten thousand.
  const PathShape fine(points, PathKind::CatmullRom, false, 1000);
  EXPECT_GT(curve.Length(), chords.Length()) << "a curve through the points is longer than the chords";
  EXPECT_NEAR(curve.Length(), fine.Length(), fine.Length() * 1e-4f) << "ten samples a segment measure bends well";
  // Mirrored end points make evenly spaced points in a line a straight line run at even speed.
  const PathShape line({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, PathKind::CatmullRom, false, 10);
  EXPECT_NEAR(line.Length(), 2.0f, 1e-5f);
  EXPECT_TRUE(Near(line.PositionAt(0.25f), {0, 0, 0.25f}, 1e-5f));
}

TEST(PathShapeTest, EqualDistancesAlongACurveAreEqualSteps) {
  // Unevenly spaced points make the curve's own parameter run at very different speeds.
  const PathShape shape({{0, 0, 0}, {1, 0, 1}, {12, 0, 3}, {14, 0, 15}}, PathKind::CatmullRom, false, 10);
  constexpr int kSteps = 1000;
  const float step = shape.Length() / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    // The chord is the straight distance between two neighbouring positions. With a thousand steps
    // it nearly equals the arc, so the 1% tolerance leaves little room for uneven speed. Stepping
    // by the curve's own parameter would fail in the long middle segment.
    const float chord = glm::distance(shape.PositionAt(step * i), shape.PositionAt(step * (i + 1)));
    EXPECT_NEAR(chord, step, step * 0.01f) << "step " << i;
  }
}

// Closing is asked for, yet a single point gets no closing copy. The tangent has no direction to
// take and must be a plain zero vector; a normalised zero length would give NaN and fail the
// comparison.
TEST(PathShapeTest, SinglePointHasNoLength) {
  const PathShape shape({{1, 2, 3}}, PathKind::CatmullRom, true, 10);
  EXPECT_EQ(shape.PointCount(), 1);
  EXPECT_EQ(shape.Length(), 0.0f);
  EXPECT_TRUE(shape.SegmentLengths().empty());
  EXPECT_EQ(shape.PositionAt(5.0f), glm::vec3(1, 2, 3));
  EXPECT_EQ(shape.TangentAt(0.0f), glm::vec3(0.0f));
}

}  // namespace
