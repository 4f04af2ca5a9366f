/*
 * Lays out a level's two lanes from the same track stations, each shifted sideways from the centre
 * line. Lane first creates the waypoints and sums their distances, then uses both to place the
 * save points and fill the handler's tables, so the waypoints must come first.
 */
#include "scenes/models/LevelPaths.h"

#include "platform/object/SceneObject.h"
#include "platform/path/PathContainer.h"
#include "platform/path/PathFacing.h"
#include "race/CheckPointsHandler.h"
#include "race/CheckPointsHandler_AI.h"
#include "race/WayPointContainer.h"
#include "scenes/models/PrimitivePart.h"

#include <spdlog/fmt/fmt.h>

namespace {

// A direction that yields no rotation falls back to the identity, so the waypoint stays unturned.
glm::quat Facing(const TrackPose& pose) {
  return FacingRotation(PathOrientation::Full3D, pose.forward).value_or(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

template <class Handler>
SceneObject& Lane(SceneObject& level, SceneObject& savePoints, const TrackLayout& layout, const char* name,
                  const char* savePointName, float lateral) {
  SceneObject& path = PrimitivePart::Pivot(level, name, glm::vec3(0.0f));
  path.AddComponent<PathContainer>();
  path.AddComponent<WayPointContainer>();
  auto* handler = path.AddComponent<Handler>();

  // The distance along the path to each waypoint, measured as the race's progress bar measures it:
  // straight from waypoint to waypoint.
  std::vector<float> distances;
  glm::vec3 previous{0.0f};
  for (std::size_t i = 0; i < layout.Stations().size(); ++i) {
    const TrackPose pose = layout.PoseAt(layout.Stations()[i]);
    const glm::vec3 point = pose.position + pose.right * lateral;
    SceneObject& waypoint = PrimitivePart::Pivot(path, fmt::format("wp_{:03}", i), point);
    waypoint.SetLocalRotation(Facing(pose));
    // Sums straight segments: points at 0, 3 and 7 along a straight line give 0, 3 and 7. The
    // first entry is 0 and does not read `previous`.
    distances.push_back(i == 0 ? 0.0f : distances.back() + glm::length(point - previous));
    previous = point;
  }

  int number = 0;
  for (const TrackLayout::Obstacle& obstacle : layout.Obstacles()) {
    const int station = layout.StationAt(obstacle.start);
    // A station's index doubles as its child index, so the waypoints must be the path's only
    // children, added in station order.
    const SceneObject* waypoint = path.Child(station);
    SceneObject& savePoint =
        PrimitivePart::Pivot(savePoints, fmt::format("{}_{:02}", savePointName, ++number), waypoint->LocalPosition());
    // Position and rotation are copied as local values, which fits because both parents are placed
    // at the level's origin.
    savePoint.SetLocalRotation(waypoint->LocalRotation());
    // The three tables run in parallel: the same index gives an obstacle's save point, its station
    // and its distance along this lane.
    handler->checkPoints.emplace_back(&savePoint);
    handler->checkPointsNum.push_back(station);
    handler->checkPointPos.push_back(distances[static_cast<std::size_t>(station)]);
  }
  return path;
}

}  // namespace

LevelPaths::Built LevelPaths::Build(SceneObject& level, const TrackLayout& layout) {
  SceneObject& savePoints = PrimitivePart::Pivot(level, "SavePoints", glm::vec3(0.0f));
  Built built;
  // A negative offset along the pose's right vector puts the player's lane on the left.
  built.player =
      &Lane<CheckPointsHandler>(level, savePoints, layout, "PlayerPath", "PlayerSavePoint", -TrackLayout::kLaneOffset);
  built.opponent =
      &Lane<CheckPointsHandler_AI>(level, savePoints, layout, "AiPath", "AiSavePoint", TrackLayout::kLaneOffset);
  return built;
}
