// The built level of every shipped recipe: its controller, the two paths from the start to the finish,
// the save-point tables, the obstacles and their zones, the jump triggers, the bridges, the gate and the
// ground.
#include "scenes/models/LevelFactory.h"

#include "scenes/LevelProbe.h"
#include "scenes/ShippedLevels.h"

#include "platform/anim/AnimationController.h"
#include "platform/object/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "race/CheckPointsHandler.h"
#include "race/CheckPointsHandler_AI.h"
#include "race/LevelController.h"
#include "race/ObstacleController.h"
#include "race/Obstacles.h"
#include "race/RotateObject.h"
#include "race/StartingGate.h"
#include "race/WayPointContainer.h"
#include "scenes/models/TrackLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds each level from 1 to 20 afresh for every test and checks the finished scene tree. SetUp
// fetches the recipe, builds the level from it and hands the level to a probe, which the tests
// then ask for zones, obstacles, tagged triggers, ground and distances. Checks of order along the
// track compare progress values from the probe, so they hold on curves, where raw coordinates
// would not. Tests that need the intended gaps or bridges derive a second layout from the same
// recipe and compare the built level with it.
constexpr float kPlacementRun = 6.0f;  // the animals' 0.3-s placement run at 20 units/s
const int kObstacleLayer = LayerMask::NameToLayer("Obstacle");

// The parameter is the one-based level number. GoogleTest makes a new fixture object for each
// test, so no test sees a level that another has touched.
class BuiltLevel : public ::testing::TestWithParam<int> {
protected:
  // A fatal failure here makes GoogleTest skip the test body, which is why the tests use recipe,
  // level and probe without checking them again.
  void SetUp() override {
    ASSERT_NE(ShippedLevels(), nullptr) << "expected the shipped levels to load (see LevelCatalogTest)";
    // Points into the shared set of shipped levels, so it is const and not owned here.
    recipe = &ShippedLevels()->Level(GetParam());
    level = LevelFactory::BuildLevel(engine, *recipe, GetParam());
    ASSERT_NE(level, nullptr);
    probe = std::make_unique<LevelProbe>(*level);
  }

  // Declared before the probe on purpose: members are destroyed in reverse order, so the probe
  // goes first and the engine the level was built in goes last.
  Engine engine;
  const LevelRecipe* recipe = nullptr;
  SceneObject* level = nullptr;
  std::unique_ptr<LevelProbe> probe;
};

TEST_P(BuiltLevel, IsInactiveWithItsControllerNamingBothPaths) {
  EXPECT_FALSE(level->ActiveSelf()) << "expected the level built inactive";
  // Numbers below 10 get a leading zero: level 3 must be named "Level_03", level 12 "Level_12".
  EXPECT_EQ(level->name, "Level_" + std::string(GetParam() < 10 ? "0" : "") + std::to_string(GetParam()));
  auto* controller = level->GetComponent<LevelController>();
  ASSERT_NE(controller, nullptr);
  // Compares object identity, so the controller must hold this level's own path child; another
  // object of the same name would fail.
  EXPECT_EQ(controller->pathManager.Get(), level->FindChild("PlayerPath"));
  EXPECT_EQ(controller->ai_pathManager.Get(), level->FindChild("AiPath"));
  // Exact equality is meant: the three speed settings must arrive from the recipe unchanged, with
  // no rounding to allow for.
  EXPECT_EQ(controller->aiSpeed, recipe->aiSpeed);
  EXPECT_EQ(controller->randomAiSpeed, recipe->randomAiSpeed);
  EXPECT_EQ(controller->randomAiStop, recipe->randomAiStop);
  for (SceneObject* path : {probe->playerPath, probe->aiPath}) {
    EXPECT_NE(path->GetComponent<PathContainer>(), nullptr) << "expected a path container on " << path->name;
    EXPECT_NE(path->GetComponent<WayPointContainer>(), nullptr) << "expected a waypoint list on " << path->name;
  }
  EXPECT_NE(probe->playerPath->GetComponent<CheckPointsHandler>(), nullptr);
  EXPECT_NE(probe->aiPath->GetComponent<CheckPointsHandler_AI>(), nullptr);
}

TEST_P(BuiltLevel, PathsRunSideBySideFromTheStartToTheFinish) {
  const std::vector<SceneObject*>& player = probe->playerPath->Children();
  const std::vector<SceneObject*>& opponent = probe->aiPath->Children();
  // Fatal, because the loop below reads both lanes with one index.
  ASSERT_EQ(player.size(), opponent.size()) << "expected a waypoint of each lane at every station";
  // With two waypoints or more, front and back are different objects and the loop has at least one
  // step to measure.
  ASSERT_GE(player.size(), 2u);
  ExpectNear(player.front()->Position(), {-TrackLayout::kLaneOffset, 0.0f, 0.0f}, "the player's first waypoint");
  ExpectNear(opponent.front()->Position(), {TrackLayout::kLaneOffset, 0.0f, 0.0f}, "the opponent's first waypoint");
  SceneObject* finish = level->FindChild("FinishLine");
  ASSERT_NE(finish, nullptr);
  // The expected end is given in the finish line's own frame, so it follows wherever the curves
  // have led and however the finish is turned.
  ExpectNear(player.back()->Position(), finish->TransformPoint({-TrackLayout::kLaneOffset, 0.0f, 0.0f}),
             "the player's last waypoint");
  ExpectNear(opponent.back()->Position(), finish->TransformPoint({TrackLayout::kLaneOffset, 0.0f, 0.0f}),
             "the opponent's last waypoint");

  for (std::size_t i = 0; i + 1 < player.size(); ++i) {
    for (const std::vector<SceneObject*>* lane : {&player, &opponent}) {
      const glm::vec3 step = (*lane)[i + 1]->Position() - (*lane)[i]->Position();
      // Must stay fatal and come before the normalize below, since a zero-length step has no
      // direction and would yield NaN.
      ASSERT_GT(glm::length(step), 0.1f) << "expected distinct waypoints at " << i;
      EXPECT_LE(glm::length(step), 4.2f) << "expected waypoints every few units, got a step of " << glm::length(step)
                                         << " after waypoint " << i;
      // A cosine of 0.95 lets a waypoint point about 18 degrees away from the next one, which
      // leaves room for curves.
      EXPECT_GT(glm::dot((*lane)[i]->Forward(), glm::normalize(step)), 0.95f)
          << "expected waypoint " << i << " to face the next one";
    }
    // The player's lane is the left one: the opponent's waypoint lies to its right.
    const glm::vec3 across = opponent[i]->Position() - player[i]->Position();
    // Up cross forward gives the right-hand side here: for a forward of +z it is +x, matching the
    // first waypoints, where the player stands at negative x and the opponent at positive x.
    const glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), player[i]->Forward());
    // The projection is signed, so swapped lanes would give minus twice the offset and fail, where
    // a plain distance would pass.
    EXPECT_NEAR(glm::dot(across, glm::normalize(right)), 2.0f * TrackLayout::kLaneOffset, 0.05f)
        << "expected the lanes side by side at waypoint " << i;
  }
  const float playerLength = probe->PathLength(*probe->playerPath);
  // The tolerance scales with the level: for a player's lane of 400 units the opponent's may
  // differ by 4.
  EXPECT_NEAR(probe->PathLength(*probe->aiPath), playerLength, 0.01f * playerLength)
      << "expected both lanes about as long, so neither animal runs further";
}

TEST_P(BuiltLevel, HasOneSavePointPerCountedZoneBeforeItsObstacleInBothTables) {
  const std::vector<SceneObject*> cameraZones = probe->Zones(0);
  const std::vector<SceneObject*> obstacles = probe->Obstacles();
  ASSERT_EQ(cameraZones.size(), obstacles.size()) << "expected one camera zone per obstacle";
  for (SceneObject* path : {probe->playerPath, probe->aiPath}) {
    SCOPED_TRACE(path->name);
    // The table is three parallel arrays in which index k means the same save point; the size
    // checks below are fatal because the loop indexes all three together.
    const LevelProbe::Table table = probe->TableOf(*path);
    ASSERT_EQ(table.checkPoints.size(), cameraZones.size()) << "expected one save point per counted zone";
    ASSERT_EQ(table.checkPointsNum.size(), cameraZones.size());
    ASSERT_EQ(table.checkPointPos.size(), cameraZones.size());
    const float length = probe->PathLength(*path);
    for (std::size_t k = 0; k < table.checkPoints.size(); ++k) {
      const int waypoint = table.checkPointsNum[k];
      // Both bounds are fatal, as the waypoint number is used below to fetch a child of the path.
      ASSERT_GE(waypoint, 0);
      ASSERT_LT(waypoint, path->ChildCount()) << "expected save point " << k << " inside the path";
      if (k > 0) {
        // Strictly increasing, so two save points may not share a waypoint. The first has no
        // predecessor, and k - 1 would wrap around for it.
        EXPECT_GT(waypoint, table.checkPointsNum[k - 1]) << "expected save point waypoints increasing";
        EXPECT_GT(table.checkPointPos[k], table.checkPointPos[k - 1]) << "expected save point progress increasing";
      }
      EXPECT_LT(table.checkPointPos[k], length) << "expected save point " << k << " before the path's end";
      // This value is measured along the lane's own path, whereas the zone and obstacle checks
      // below use the probe's common progress, which serves both lanes.
      EXPECT_NEAR(table.checkPointPos[k], probe->DistanceTo(*path, waypoint), 0.01f)
          << "expected the progress value of save point " << k << " to be the path distance to its waypoint";
      SceneObject* savePoint = table.checkPoints[k].Get();
      ASSERT_NE(savePoint, nullptr);
      ExpectNear(savePoint->Position(), path->Child(waypoint)->Position(), "save point at its waypoint");
      EXPECT_GT(glm::dot(savePoint->Forward(), path->Child(waypoint)->Forward()), 0.999f)
          << "expected save point " << k << " turned like its waypoint";
      // Put back there, an animal re-enters the zone and meets the obstacle it crashed at.
      const float at = probe->ProgressOf(savePoint->Position());
      EXPECT_LT(at, probe->ProgressOf(cameraZones[k]->Position())) << "expected save point " << k << " before its zone";
      if (k > 0) {
        // With the previous obstacle at 100, this save point must lie beyond 108, so an animal put
        // back there does not start among that obstacle's moving parts.
        EXPECT_GT(at, probe->ProgressOf(obstacles[k - 1]->Position()) + 8.0f)
            << "expected save point " << k << " well past the obstacle before";
      }
    }
  }
}

TEST_P(BuiltLevel, EachObstacleHasItsCameraZoneBeforeAndItsDefaultViewZoneAfter) {
  const std::vector<SceneObject*> obstacles = probe->Obstacles();
  const std::vector<SceneObject*> cameraZones = probe->Zones(0);
  const std::vector<SceneObject*> defaultZones = probe->Zones(1);
  ASSERT_EQ(cameraZones.size(), obstacles.size());
  ASSERT_EQ(defaultZones.size(), obstacles.size());
  int obstacleIndex = 0;
  for (const TrackModule& module : recipe->modules) {
    // Only obstacle modules advance the index, so the k-th of them is paired with the k-th built
    // obstacle and its two zones. This relies on the probe listing all three in track order.
    if (!IsObstacle(module.kind)) continue;
    const std::size_t k = static_cast<std::size_t>(obstacleIndex++);
    SCOPED_TRACE(obstacles[k]->name);
    for (SceneObject* zone : {cameraZones[k], defaultZones[k]}) {
      EXPECT_EQ(zone->tag, "ChangeCam");
      auto* volume = zone->GetComponent<Collider>();
      ASSERT_NE(volume, nullptr);
      EXPECT_TRUE(volume->isTrigger) << "expected " << zone->name << " to be a trigger volume";
      EXPECT_GE(zone->LocalScale().x, TrackLayout::kTrackWidth) << "expected " << zone->name << " across the track";
      // The zone's type is the module kind counted from pendulam: a kind two places after it must
      // give type 2. Both enums must therefore keep their obstacles in the same order; inserting
      // one in a single enum breaks this.
      EXPECT_EQ(
          zone->GetComponent<Obstacles>()->obstacletype,
          static_cast<Obstacles::ObstacleType>(static_cast<int>(module.kind) - static_cast<int>(ModuleKind::pendulam)));
    }
    const float at = probe->ProgressOf(obstacles[k]->Position());
    // For an obstacle at 100 the camera zone must lie before 90 and the default view zone after
    // 110. At 20 units/s, 10 units are half a second.
    EXPECT_LT(probe->ProgressOf(cameraZones[k]->Position()), at - 10.0f) << "expected the camera zone ahead of time";
    EXPECT_GT(probe->ProgressOf(defaultZones[k]->Position()), at + 10.0f) << "expected the default view once past";
    if (k + 1 < obstacles.size()) {
      // An obstacle's default view must come before the next camera zone; in the other order it
      // would undo the next obstacle's view just after it was set.
      EXPECT_LT(probe->ProgressOf(defaultZones[k]->Position()), probe->ProgressOf(cameraZones[k + 1]->Position()));
    }
  }
}

TEST_P(BuiltLevel, MovingPartsAreOnTheObstacleLayerWithCollidersAndNothingElseIsInTheWay) {
  for (SceneObject* obstacle : probe->Obstacles()) {
    SCOPED_TRACE(obstacle->name);
    const std::vector<ObstacleController*> movers = obstacle->GetComponentsInChildren<ObstacleController>(true);
    // Fatal, since front() on an empty list is undefined.
    ASSERT_EQ(movers.size(), 1u) << "expected one started moving part";
    SceneObject& mover = movers.front()->Object();
    EXPECT_EQ(mover.layer, kObstacleLayer);
    const bool spins = mover.GetComponent<RotateObject>() != nullptr;
    const bool animated = mover.GetComponent<AnimationController>() != nullptr;
    // Inequality of two bools is an exclusive or: a part with both drivers fails, and so does one
    // with neither.
    EXPECT_TRUE(spins != animated) << "expected the part moved by a rotation or an animation";
    if (spins) {
      EXPECT_FALSE(mover.GetComponent<RotateObject>()->Enabled()) << "expected the rotation held until start";
    }
    const std::vector<Collider*> colliders = obstacle->GetComponentsInChildren<Collider>(true);
    EXPECT_FALSE(colliders.empty()) << "expected colliders on the moving part";
    for (Collider* collider : colliders) {
      EXPECT_FALSE(collider->isTrigger);
      EXPECT_EQ(collider->Object().layer, kObstacleLayer) << "expected " << collider->Object().name << " on layer 11";
      // Fixed pieces such as a frame may carry no collider; the mover itself and whatever hangs
      // below it may.
      EXPECT_TRUE(collider->Object().IsChildOf(mover) || &collider->Object() == &mover)
          << "expected only moving pieces to collide, got " << collider->Object().name;
    }
  }
  // Elsewhere an animal meets only ground (ignored by its crash check) and trigger volumes.
  for (Collider* collider : level->GetComponentsInChildren<Collider>(true)) {
    // Everything under "Obstacles" was checked above by stricter rules, so it is left out here.
    if (collider->Object().IsChildOf(*level->FindChild("Obstacles"))) continue;
    EXPECT_NE(collider->Object().layer, kObstacleLayer) << collider->Object().name;
    EXPECT_TRUE(collider->isTrigger || collider->Object().tag == "Ground")
        << "expected " << collider->Object().name << " to be ground or a trigger";
  }
}

TEST_P(BuiltLevel, TheGateStandsBetweenTheAnimalsPlacesAndTheFirstObstacle) {
  SceneObject* gate = level->FindChild("StartingGate");
  ASSERT_NE(gate, nullptr);
  EXPECT_NE(gate->GetComponent<StartingGate>(), nullptr);
  auto* opening = gate->GetComponent<AnimationController>();
  ASSERT_NE(opening, nullptr) << "expected the gate's opening animation";
  EXPECT_FALSE(opening->Enabled()) << "expected the gate held shut until the race opens it";
  const float at = probe->ProgressOf(gate->Position());
  // The placement run of 6 plus 2 units of clearance: the gate must stand beyond progress 8.
  EXPECT_GT(at, kPlacementRun + 2.0f) << "expected the gate ahead of where the animals stand";
  EXPECT_LT(at, probe->ProgressOf(probe->Zones(0).front()->Position())) << "expected the gate before the first zone";
}

TEST_P(BuiltLevel, EveryJumpGapHasAnInAirPairWithNoGroundBetween) {
  int gaps = 0;
  for (const TrackModule& module : recipe->modules) gaps += module.kind == ModuleKind::gap ? 1 : 0;
  if (GetParam() >= 8) {
    EXPECT_GE(gaps, 1) << "expected jumps from level 8 on";
  }
  // Letting go drops the animal only between a race's first two "InAir" triggers.
  EXPECT_LE(gaps, 1) << "expected at most one open jump gap, the later crossings bridges; got " << gaps;
  const std::vector<SceneObject*> air = probe->Tagged("InAir");
  ASSERT_EQ(air.size(), static_cast<std::size_t>(2 * gaps));
  // Triggers come in pairs, take-off then landing, hence the step of two. Writing i + 1 < size
  // keeps the loop from running when there are none.
  for (std::size_t i = 0; i + 1 < air.size(); i += 2) {
    const float takeOff = probe->ProgressOf(air[i]->Position());
    const float landing = probe->ProgressOf(air[i + 1]->Position());
    EXPECT_GT(takeOff, probe->ProgressOf(probe->Zones(0).front()->Position()))
        << "expected the jump after the first zone, where the animal heeds it";
    EXPECT_GT(landing, takeOff + 3.0f);
    const glm::vec3 middle = 0.5f * (air[i]->Position() + air[i + 1]->Position());
    EXPECT_FALSE(probe->GroundBelow(middle)) << "expected no ground under jump " << i / 2 + 1;
    // With take-off at 50 and landing at 56, ground is required at 48 and 58, and the path's
    // height is read at 53.
    EXPECT_TRUE(probe->GroundBelow(probe->AlongPath(takeOff - 2.0f))) << "expected ground before jump " << i / 2 + 1;
    EXPECT_TRUE(probe->GroundBelow(probe->AlongPath(landing + 2.0f))) << "expected ground after jump " << i / 2 + 1;
    EXPECT_GT(probe->AlongPath(0.5f * (takeOff + landing)).y, 0.5f) << "expected the path to arc over the gap";
  }
}

TEST_P(BuiltLevel, EveryBridgeIsFlatGroundWithNoInAirTrigger) {
  const TrackLayout layout(*recipe);
  if (GetParam() >= 11) {
    EXPECT_FALSE(layout.Bridges().empty()) << "expected the later crossings of level " << GetParam() << " as bridges";
  }
  SceneObject* bridges = level->FindChild("Bridges");
  // A missing "Bridges" object counts as zero, so a level without bridge modules passes whether or
  // not the empty parent exists.
  ASSERT_EQ(bridges ? bridges->ChildCount() : 0, static_cast<int>(layout.Bridges().size()))
      << "expected a drawn bridge per bridge module";
  const std::vector<SceneObject*> air = probe->Tagged("InAir");
  for (std::size_t i = 0; i < layout.Bridges().size(); ++i) {
    const TrackLayout::Span bridge = layout.Bridges()[i];
    SCOPED_TRACE("bridge " + std::to_string(i + 1));
    // Layout distances and probe progress are separate scales, so the bridge's ends go through
    // world positions before being compared with triggers.
    const float from = probe->ProgressOf(layout.PointAt(bridge.start, 0.0f));
    const float to = probe->ProgressOf(layout.PointAt(bridge.end, 0.0f));
    for (const SceneObject* trigger : air) {
      const float at = probe->ProgressOf(trigger->Position());
      // A bridge from 40 to 46 allows triggers only before 39.5 or after 46.5.
      EXPECT_TRUE(at < from - 0.5f || at > to + 0.5f) << "expected no " << trigger->name << " at the bridge";
    }
    for (float s = bridge.start; s <= bridge.end; s += 0.5f)
      for (const float lateral : {-TrackLayout::kLaneOffset, TrackLayout::kLaneOffset}) {
        ASSERT_TRUE(probe->GroundBelow(layout.PointAt(s, lateral))) << "expected ground on the bridge at s = " << s;
      }
    // The opposite of a jump gap, over which the path must rise above 0.5.
    EXPECT_NEAR(probe->AlongPath(0.5f * (from + to)).y, 0.0f, 1e-3f) << "expected the path flat over the bridge";
  }
}

TEST_P(BuiltLevel, SharpCurvesHaveARotationSwitch) {
  int sharp = 0;
  for (const TrackModule& module : recipe->modules)
    sharp += module.kind == ModuleKind::curve && module.radius <= TrackLayout::kSharpRadius ? 1 : 0;
  // A radius exactly equal to the limit counts as sharp, and curves above it must add no switch.
  EXPECT_EQ(probe->Tagged("ChangeRot").size(), static_cast<std::size_t>(sharp));
}

TEST_P(BuiltLevel, GroundRunsUnderBothLanesOutsideTheGaps) {
  const TrackLayout layout(*recipe);
  // Starts before the start line and runs past the finish, so the ground must reach beyond both
  // ends of the track.
  for (float s = -4.0f; s < layout.Length() + 4.0f; s += 1.5f) {
    bool overGap = false;
    for (const TrackLayout::Span& gap : layout.Gaps())
      overGap = overGap || (s > gap.start - 0.1f && s < gap.end + 0.1f);
    // Only open gaps are skipped, so bridges must pass as ground. For a gap from 50 to 56 the
    // samples from 50 to 56 are left out, while 48.5 and 57.5 are checked.
    if (overGap) continue;
    for (const float lateral : {-TrackLayout::kLaneOffset, TrackLayout::kLaneOffset}) {
      ASSERT_TRUE(probe->GroundBelow(layout.PointAt(s, lateral))) << "expected ground under the lane at s = " << s;
    }
  }
}

// The upper bound is exclusive, so this runs levels 1 to 20; a further shipped level needs it
// raised.
INSTANTIATE_TEST_SUITE_P(LevelFactoryTest, BuiltLevel, ::testing::Range(1, 21),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // GoogleTest requires unique suffixes without spaces or punctuation;
                           // "Level7" also lets a filter pick out one level.
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
