// Where path movements put and how they turn their object: orientation modes, look-ahead, axis locks
// and local points.
#include "platform/path/PathFixture.h"

namespace {

// Climbs while it heads along +X: every orientation mode sees a different heading.
const Points kRamp = {{0, 0, 0}, {10, 10, 0}};

// Turning builds a straight path at 1 unit per second, so in these tests seconds run and units
// covered are the same number unless speedBased is switched off. The directions are checked
// through the mover itself: TransformDirection and Forward tell where its axes point after the
// frames have run.
class PathTweenPlacementTest : public PathFixture {
protected:
  PathSettings Turning(Points points, PathOrientation orientation) {
    PathSettings settings = Straight(std::move(points), 1.0f);
    settings.orientation = orientation;
    return settings;
  }
};

// The ramp's heading is (0.707, 0.707, 0). Full3D has to bring +Z onto it, climb included;
// TopDown2D drops the climb and leaves (1, 0, 0); Side2D brings +X, not +Z, onto the slope.
TEST_F(PathTweenPlacementTest, OrientationModesTurnAboutTheirOwnAxes) {
  const glm::vec3 slope = glm::normalize(glm::vec3(1, 1, 0));
  const struct {
    PathOrientation mode;
    glm::vec3 facingAxis;  // in the object's own axes
    glm::vec3 expected;    // where that axis ends up
  } cases[] = {
      {PathOrientation::Full3D, {0, 0, 1}, slope},
      {PathOrientation::TopDown2D, {0, 0, 1}, {1, 0, 0}},
      {PathOrientation::Side2D, {1, 0, 0}, slope},
  };
  for (const auto& c : cases) {
    // One mover serves all three cases, so each starts from the identity (glm takes w first).
    // Otherwise a mode that turns about a single axis would build on the tilt of the case before.
    mover.SetRotation(glm::quat(1, 0, 0, 0));
    PathTweenHandle run = Start(Turning(kRamp, c.mode));
    RunFrames(10);
    EXPECT_TRUE(Near(mover.TransformDirection(c.facingAxis), c.expected)) << "mode " << static_cast<int>(c.mode);
    // Ten frames cover about 0.17 of 14.14 units, so the movement is still running and would go on
    // turning the mover during the next case.
    run.Kill();
  }
}

TEST_F(PathTweenPlacementTest, TopDownTurnsAboutYOnlyAndSideOnAboutZOnly) {
  const Points wander = {{0, 0, 0}, {3, 4, 5}, {-2, 6, 9}, {1, 1, 14}};
  for (const PathOrientation mode : {PathOrientation::TopDown2D, PathOrientation::Side2D}) {
    PathSettings settings = Turning(wander, mode);
    settings.kind = PathKind::CatmullRom;
    // Checked in every update, not just at the end. An axis that a rotation maps onto itself is
    // the axis it turns about, so this one comparison rules out any other tilt. A failing ASSERT
    // leaves only the callback; the frames go on.
    settings.onUpdate = [this, mode] {
      const glm::vec3 axis = mode == PathOrientation::TopDown2D ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
      ASSERT_TRUE(Near(mover.TransformDirection(axis), axis, 1e-5f)) << "mode " << static_cast<int>(mode);
    };
    PathTweenHandle run = Start(settings);
    RunSeconds(5.0);
    run.Kill();
  }
}

TEST_F(PathTweenPlacementTest, NoOrientationLeavesTheRotationAlone) {
  const glm::quat tilted = glm::angleAxis(0.3f, glm::normalize(glm::vec3(1, 2, 3)));
  mover.SetRotation(tilted);
  Start(Turning(kRamp, PathOrientation::None));
  RunFrames(20);
  // Compared exactly: even writing back the same rotation after a normalisation could change its
  // last bits.
  EXPECT_EQ(mover.Rotation(), tilted);
}

TEST_F(PathTweenPlacementTest, LookAheadTurnsTowardTheComingBendEarly) {
  // 10 units along +Z, then 10 along +X: from 8 units on, the look-ahead of 3 units sees past the corner.
  const Points corner = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
  PathSettings settings = Turning(corner, PathOrientation::TopDown2D);
  // A fraction of the whole path: 0.15 of 20 units. At 8 units the object looks at the point 11
  // units along, (1, 0, 10), which from (0, 0, 8) is the direction (1, 0, 2).
  settings.lookAhead = 0.15f;  // 3 units
  Start(settings);
  RunSeconds(8.0);
  EXPECT_TRUE(Near(mover.Forward(), glm::normalize(glm::vec3(1, 0, 2))))
      << "at (0, 0, 8) the object looks at (1, 0, 10)";
  // This makes 20 s, the whole path. No point lies ahead any more, so the heading has to come from
  // the last segment.
  RunSeconds(12.0);
  EXPECT_TRUE(Near(mover.Forward(), {1, 0, 0})) << "at the end it looks along the last segment";
}

TEST_F(PathTweenPlacementTest, WayBackOfABackAndForthFacesBack) {
  PathSettings settings = Turning({{0, 0, 0}, {0, 0, 10}}, PathOrientation::Full3D);
  settings.backAndForth = true;
  Start(settings);
  // A leg takes 10 s: 5 s is the middle of the way out, and 10 s later, at 15 s, the object is at
  // the same place on the way back.
  RunSeconds(5.0);
  EXPECT_TRUE(Near(mover.Forward(), {0, 0, 1}));
  RunSeconds(10.0);
  EXPECT_TRUE(Near(mover.Forward(), {0, 0, -1}));
}

TEST_F(PathTweenPlacementTest, LockedAxesAreLeftAsTheObjectHasThem) {
  mover.SetPosition({0, 7, 0});
  PathSettings settings = Turning(kRamp, PathOrientation::Full3D);
  // The 1.0f given by Turning now counts as a duration instead of a speed. Half a second is
  // therefore the middle of the ramp, (5, 5, 0), of which the locked Y keeps the object's own 7.
  settings.speedBased = false;  // 1 s
  settings.lockPosition = AxisLock::Y;
  settings.lockRotation = AxisLock::X | AxisLock::Z;
  Start(settings);
  RunSeconds(0.5);
  EXPECT_TRUE(Near(mover.Position(), {5, 7, 0})) << "the climb is not applied";
  EXPECT_TRUE(Near(mover.Forward(), {1, 0, 0})) << "with pitch and roll kept, only the heading turns";
}

TEST_F(PathTweenPlacementTest, LocalPointsMoveWithinTheParent) {
  SceneObject& track = *engine.CreateObject("track");
  track.SetPosition({100, 0, 0});
  // A quarter turn about Y takes the parent's +Z to the world's +X. Five units along the local
  // path are therefore (100 + 5, 0, 0) in the world, and the facing turns with the parent as well.
  track.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  mover.SetParent(&track);
  PathSettings settings = Turning({{0, 0, 0}, {0, 0, 10}}, PathOrientation::Full3D);
  settings.localPoints = true;
  Start(settings);
  RunSeconds(5.0);
  EXPECT_TRUE(Near(mover.LocalPosition(), {0, 0, 5}));
  EXPECT_TRUE(Near(mover.Position(), {105, 0, 0})) << "the parent's +Z is the world's +X";
  EXPECT_TRUE(Near(mover.Forward(), {1, 0, 0}));
}

}  // namespace
