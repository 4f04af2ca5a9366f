// The centre line laid out from a recipe: curves, jumps, bridges, where the stations go, and the shipped
// tracks' room around them.
#include "scenes/models/TrackLayout.h"

#include "scenes/ShippedLevels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Only the modules are filled in, so whatever else a LevelRecipe holds keeps its default in the
// tests with handmade recipes. The list is taken by value and moved, which lets callers pass a
// braced list.
LevelRecipe Recipe(std::vector<TrackModule> modules) {
  LevelRecipe recipe;
  recipe.modules = std::move(modules);
  return recipe;
}

TrackModule Straight(float length) { return {ModuleKind::straight, length}; }
// The angle is signed and in degrees. The module's length keeps its default, because a curve's run
// along the track follows from angle and radius: 90 degrees at radius 20 gives about 31.4.
TrackModule Curve(float angle, float radius) {
  TrackModule module{ModuleKind::curve};
  module.angle = angle;
  module.radius = radius;
  return module;
}
TrackModule Gap(float length) { return {ModuleKind::gap, length}; }
TrackModule Bridge(float length) { return {ModuleKind::bridge, length}; }
// Stands for any obstacle in these tests. It carries no length, and the expectations count it as
// TrackLayout::kObstacleLength.
TrackModule Hammer() {
  TrackModule module{ModuleKind::hammer};
  module.period = 4.0f;
  module.hold = 0.5f;
  return module;
}

// Compares the distance between the two points, so one tolerance of 0.01 covers all three axes
// together. It serves for directions as well as positions.
void ExpectAt(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
  EXPECT_LT(glm::length(actual - expected), 0.01f)
      << "expected " << what << " at (" << expected.x << ", " << expected.y << ", " << expected.z << "), got ("
      << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(TrackLayoutTest, CurvesTurnByTheirAngleOnTheirRadiusPositiveToTheRight) {
  const float start = TrackLayout::kStartLength;
  // A quarter of the circumference at radius 20, about 31.4 units of track.
  const float quarter = 0.5f * 3.14159265f * 20.0f;
  const TrackLayout right(Recipe({Curve(90.0f, 20.0f)}));
  // The track sets out along +z with +x on its right, so a right turn's centre lies at (20, 0,
  // start). A quarter turn about it ends 20 to the side and 20 further on.
  ExpectAt(right.PoseAt(start + quarter).position, {20.0f, 0.0f, start + 20.0f}, "the end of a right turn");
  EXPECT_NEAR(right.PoseAt(start + quarter).headingDegrees, 90.0f, 0.01f);
  ExpectAt(right.PoseAt(start + quarter).forward, {1.0f, 0.0f, 0.0f}, "the heading after a right turn");
  const TrackLayout left(Recipe({Curve(-90.0f, 20.0f)}));
  ExpectAt(left.PoseAt(start + quarter).position, {-20.0f, 0.0f, start + 20.0f}, "the end of a left turn");
  // After the left turn the track heads along -x, which puts its right side towards +z.
  ExpectAt(left.PoseAt(start + quarter).right, {0.0f, 0.0f, 1.0f}, "the right side after a left turn");
  // Half way round the arc the point keeps its radius from the turn's centre.
  ExpectAt(glm::vec3(glm::length(right.PoseAt(start + 0.5f * quarter).position - glm::vec3(20.0f, 0.0f, start))),
           glm::vec3(20.0f), "the arc's distance from its centre");
}

TEST(TrackLayoutTest, ObstaclesTakeAStraightModuleWithTheirSavePointAtItsStart) {
  // The curve between the two hammers makes the second one's start depend on the arc's length as
  // well as on the obstacle before it.
  const TrackLayout layout(Recipe({Straight(10.0f), Hammer(), Curve(45.0f, 30.0f), Hammer()}));
  ASSERT_EQ(layout.Obstacles().size(), 2u);
  const TrackLayout::Obstacle& first = layout.Obstacles()[0];
  // The index counts every module of the recipe from zero, so the hammer behind the straight is 1.
  EXPECT_EQ(first.module, 1);
  EXPECT_FLOAT_EQ(first.start, TrackLayout::kStartLength + 10.0f);
  EXPECT_FLOAT_EQ(first.centre, first.start + TrackLayout::kObstacleAt);
  // StationAt gives an index into Stations(), and looking the value up again proves a station lies
  // on the start itself rather than merely near it.
  EXPECT_FLOAT_EQ(layout.Stations()[static_cast<std::size_t>(layout.StationAt(first.start))], first.start)
      << "expected a station, where the save point goes, at the obstacle module's start";
  // 45 degrees is a quarter of pi, so at radius 30 the arc runs about 23.6 units.
  const float arc = 3.14159265f / 4.0f * 30.0f;
  EXPECT_NEAR(layout.Obstacles()[1].start, first.start + TrackLayout::kObstacleLength + arc, 1e-3f);
  EXPECT_NEAR(layout.Length(), layout.Obstacles()[1].start + TrackLayout::kObstacleLength + TrackLayout::kFinishRunIn,
              1e-3f);
}

TEST(TrackLayoutTest, StationsCloserOnCurvesAndJumpsAndAtEveryModuleEnd) {
  const TrackLayout layout(Recipe({Straight(30.0f), Hammer(), Gap(8.0f), Curve(-120.0f, 14.0f), Straight(9.0f)}));
  const std::vector<float>& stations = layout.Stations();
  EXPECT_FLOAT_EQ(stations.front(), 0.0f);
  EXPECT_FLOAT_EQ(stations.back(), layout.Length());
  const float gapStart = TrackLayout::kStartLength + 30.0f + TrackLayout::kObstacleLength;
  const float curveStart = gapStart + 8.0f;
  // The arc's length takes the angle without its sign: 120 degrees at radius 14 is about 29.3
  // units, though the recipe turns left.
  const float curveEnd = curveStart + glm::radians(120.0f) * 14.0f;
  for (const float end : {gapStart, curveStart, curveEnd})
    EXPECT_NEAR(stations[static_cast<std::size_t>(layout.StationAt(end))], end, 1e-3f)
        << "expected a station at the module end " << end;
  // Starts at 1 because each step is measured from the station before it.
  for (std::size_t i = 1; i < stations.size(); ++i) {
    const float step = stations[i] - stations[i - 1];
    // Stations stand on the module ends checked above, so a step does not straddle the gap or the
    // curve, and its midpoint tells which limit applies.
    const float middle = 0.5f * (stations[i] + stations[i - 1]);
    float most = 4.0f;
    if (middle > gapStart && middle < curveStart) most = 1.0f;
    // On a curve the limit is an angle, 7.5 degrees, so it shrinks with the radius: at radius 14
    // it is about 1.83 units, against 4 on straight track and 1 over a gap.
    if (middle > curveStart && middle < curveEnd) most = glm::radians(7.5f) * 14.0f;
    EXPECT_LE(step, most + 1e-3f) << "expected stations at most " << most << " apart at " << middle << ", got " << step;
  }
}

TEST(TrackLayoutTest, JumpsArcFromGroundToGroundOverTheGap) {
  const TrackLayout layout(Recipe({Hammer(), Gap(10.0f), Straight(10.0f)}));
  ASSERT_EQ(layout.Gaps().size(), 1u);
  const TrackLayout::Span gap = layout.Gaps().front();
  EXPECT_FLOAT_EQ(gap.end - gap.start, 10.0f);
  EXPECT_NEAR(layout.PoseAt(gap.start).position.y, 0.0f, 1e-4f);
  EXPECT_NEAR(layout.PoseAt(gap.end).position.y, 0.0f, 1e-4f);
  // The top of the arc lies halfway across and depends on the gap's length.
  EXPECT_NEAR(layout.PoseAt(0.5f * (gap.start + gap.end)).position.y, TrackLayout::JumpHeight(10.0f), 1e-4f);
  // Sampled 2 units inside each end, clear of the top at 5, so the slope has a definite sign.
  EXPECT_GT(layout.PoseAt(gap.start + 2.0f).forward.y, 0.0f) << "expected the path rising after the take-off";
  EXPECT_LT(layout.PoseAt(gap.end - 2.0f).forward.y, 0.0f) << "expected the path falling before the landing";
  const std::vector<TrackLayout::Span> ground = layout.GroundSpans();
  // Stops the test here if the count is off, since the spans are indexed next.
  ASSERT_EQ(ground.size(), 2u);
  EXPECT_FLOAT_EQ(ground[0].end, gap.start);
  EXPECT_FLOAT_EQ(ground[1].start, gap.end);
}

// A bridge keeps the track flat and level, but the land stops at its ends as at a gap's; one meeting a
// gap end to end leaves no land between them.
TEST(TrackLayoutTest, BridgesRunFlatAndBreakTheLand) {
  // The second gap follows the bridge directly, while 20 units of straight part the bridge from
  // the first gap.
  const TrackLayout layout(Recipe({Hammer(), Gap(6.0f), Straight(20.0f), Bridge(10.0f), Gap(5.0f), Straight(10.0f)}));
  ASSERT_EQ(layout.Bridges().size(), 1u);
  ASSERT_EQ(layout.Gaps().size(), 2u);
  const TrackLayout::Span bridge = layout.Bridges().front();
  EXPECT_FLOAT_EQ(bridge.start, layout.Gaps()[0].end + 20.0f);
  EXPECT_FLOAT_EQ(bridge.end - bridge.start, 10.0f);
  // The bridge and the gap share this point, so no sliver of land may appear as a fourth ground
  // span below.
  EXPECT_FLOAT_EQ(layout.Gaps()[1].start, bridge.end);
  for (float s = bridge.start; s <= bridge.end; s += 0.5f) {
    EXPECT_NEAR(layout.PoseAt(s).position.y, 0.0f, 1e-5f) << "expected the bridge level at s = " << s;
    EXPECT_NEAR(layout.PoseAt(s).forward.y, 0.0f, 1e-5f) << "expected the bridge flat at s = " << s;
  }
  const std::vector<TrackLayout::Span> ground = layout.GroundSpans();
  ASSERT_EQ(ground.size(), 3u) << "expected land before the first gap, between it and the bridge, and at the end";
  EXPECT_FLOAT_EQ(ground[1].start, layout.Gaps()[0].end);
  EXPECT_FLOAT_EQ(ground[1].end, bridge.start);
  EXPECT_FLOAT_EQ(ground[2].start, layout.Gaps()[1].end);
  // The five modules after the hammer add up to 6 + 20 + 10 + 5 + 10 = 51.
  EXPECT_FLOAT_EQ(layout.Length(),
                  TrackLayout::kStartLength + TrackLayout::kObstacleLength + 51.0f + TrackLayout::kFinishRunIn);
}

TEST(TrackLayoutTest, ShippedTracksKeepClearOfThemselves) {
  // The loop dereferences this pointer, so a null one has to end the test first.
  ASSERT_NE(ShippedLevels(), nullptr);
  // Far enough apart for the ground, the mechanisms beside it and the scenery between.
  constexpr float kRoom = 32.0f;
  for (int number = 1; number <= 20; ++number) {
    const TrackLayout layout(ShippedLevels()->Level(number));
    float closest = 1e9f;
    // Both walks cover the ground margin before the start and past the finish. The second point
    // begins 96 units further along, three times the room, because points close together on the
    // track are naturally close in space. Sampling every 2 units keeps the pairwise search
    // affordable.
    for (float a = -TrackLayout::kGroundMargin; a <= layout.Length() + TrackLayout::kGroundMargin; a += 2.0f)
      for (float b = a + 3.0f * kRoom; b <= layout.Length() + TrackLayout::kGroundMargin; b += 2.0f)
        closest = std::min(closest, glm::length(layout.PoseAt(a).position - layout.PoseAt(b).position));
    // Checked once per level with EXPECT, so a level that fails does not hide the ones after it.
    EXPECT_GE(closest, kRoom) << "expected level " << number << "'s track never to come back within " << kRoom
                              << " units of itself, got " << closest;
  }
}

}  // namespace
