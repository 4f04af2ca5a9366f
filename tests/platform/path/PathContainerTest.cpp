// The scene's path container: its waypoints, their positions, and the points of a movement built
// from them.
#include "platform/path/PathContainer.h"

#include "platform/path/PathFixture.h"

namespace {

class PathContainerTest : public PathFixture {
protected:
  // A container at (10, 0, 0) turned a quarter round Y, its waypoints placed by local position.
  PathContainer& MakeContainer(const Points& local) {
    SceneObject& path = *engine.CreateObject("path");
    path.SetPosition({10, 0, 0});
    path.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // Creation order becomes the order among the children, so wp0 is waypoint 0. The tests rely on
    // this when they look waypoints up by index.
    for (std::size_t i = 0; i < local.size(); ++i)
      engine.CreateObject("wp" + std::to_string(i), &path)->SetLocalPosition(local[i]);
    return *path.AddComponent<PathContainer>();
  }
};

TEST_F(PathContainerTest, WaypointsAreTheChildrenInHierarchyOrder) {
  PathContainer& path = MakeContainer(kElbow);
  ASSERT_EQ(path.WaypointCount(), 3);
  EXPECT_EQ(path.Waypoint(1)->name, "wp1");
  EXPECT_EQ(path.Waypoint(3), nullptr);
  EXPECT_EQ(path.Waypoint(-1), nullptr);
  // One waypoint is switched off and a fourth is added after the container was made. A count that
  // skipped inactive children or was fixed at creation would not give 4.
  path.Waypoint(0)->SetActive(false);
  engine.CreateObject("wp3", &path.Object());
  EXPECT_EQ(path.WaypointCount(), 4) << "inactive and later waypoints count";
  EXPECT_EQ(path.Waypoints().back()->name, "wp3");
}

TEST_F(PathContainerTest, PointPositionsAreWorldOrLocalToTheContainer) {
  PathContainer& path = MakeContainer(kElbow);
  // Local positions are compared exactly, since they should come back as they were set. World
  // positions pass through the rotation and pick up rounding, hence Near below.
  EXPECT_EQ(path.PointPositions(true), kElbow);
  const Points world = path.PointPositions(false);
  // The container's +Z is the world's +X and its +X the world's -Z.
  const Points expected = {{10, 0, 0}, {14, 0, -3}, {20, 0, -3}};
  // The sizes must match before the loop indexes both lists. As an example, local (3, 0, 4)
  // becomes x = 10 + 4 = 14 and z = -3.
  ASSERT_EQ(world.size(), expected.size());
  for (std::size_t i = 0; i < world.size(); ++i) EXPECT_TRUE(Near(world[i], expected[i])) << "waypoint " << i;
}

// With three waypoints the valid points are 0 to 2; a point on either side of that range gives -1
// instead of being clamped.
TEST_F(PathContainerTest, PointsBeyondTheWaypointsMapToNone) {
  PathContainer& path = MakeContainer(kElbow);
  const struct {
    int point;
    int waypoint;
  } cases[] = {{0, 0}, {2, 2}, {3, -1}, {-1, -1}};
  for (const auto& c : cases) EXPECT_EQ(path.WaypointIndex(c.point), c.waypoint) << "point " << c.point;
}

TEST_F(PathContainerTest, StraightMovementThroughItsPointsMeasuresItsSegments) {
  PathContainer& path = MakeContainer(kElbow);
  // Moving and turning the container leaves lengths alone: the first segment is a 3-4-5 triangle,
  // the second is 6 long. At 5.5 units a second the 11 units take 2 seconds.
  PathSettings settings = Straight(path.PointPositions(false), 5.5f);
  const PathTweenHandle run = Start(settings);
  EXPECT_NEAR(run.Length(), 11.0f, 1e-5f);
  const std::vector<float> segments = run.SegmentLengths();
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_NEAR(segments[0], 5.0f, 1e-5f);
  EXPECT_NEAR(segments[1], 6.0f, 1e-5f);
  EXPECT_NEAR(run.Duration(), 2.0, 1e-5);
}

}  // namespace
