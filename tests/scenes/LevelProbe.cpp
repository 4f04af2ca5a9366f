/*
 * Measures a level by reading its scene objects. Path distances follow the straight segments
 * between a path's children, in child order: some methods sum them, ProgressOf turns a point into
 * a distance and AlongPath turns a distance back into a point. The others search the children of
 * Zones, Obstacles and Track. The two path pointers are looked up once, so the level must outlive
 * the probe.
 */
#include "LevelProbe.h"

#include "race/CheckPointsHandler.h"
#include "race/CheckPointsHandler_AI.h"
#include "race/Obstacles.h"

#include <gtest/gtest.h>

#include <limits>

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what, float tolerance) {
  EXPECT_LE(glm::length(actual - expected), tolerance)
      << "expected " << what << " at (" << expected.x << ", " << expected.y << ", " << expected.z << "), got ("
      << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

LevelProbe::LevelProbe(SceneObject& level)
    : playerPath(level.FindChild("PlayerPath")), aiPath(level.FindChild("AiPath")), level_(level) {}

LevelProbe::Table LevelProbe::TableOf(const SceneObject& path) const {
  if (auto* player = path.GetComponent<CheckPointsHandler>())
    return {player->checkPoints, player->checkPointsNum, player->checkPointPos};
  if (auto* opponent = path.GetComponent<CheckPointsHandler_AI>())
    return {opponent->checkPoints, opponent->checkPointsNum, opponent->checkPointPos};
  return {};
}

float LevelProbe::DistanceTo(const SceneObject& path, int waypoint) const {
  float distance = 0.0f;
  // The second bound stops at the last child, so a waypoint past the end gives the whole length.
  // Zero or less gives 0, which covers PathLength on a path without children, where it passes -1.
  for (int i = 0; i < waypoint && i + 1 < path.ChildCount(); ++i)
    distance += glm::length(path.Child(i + 1)->Position() - path.Child(i)->Position());
  return distance;
}

float LevelProbe::PathLength(const SceneObject& path) const { return DistanceTo(path, path.ChildCount() - 1); }

// Finds the nearest segment as seen from above, but adds up lengths in three dimensions so that
// the result fits AlongPath. With waypoints (0,0,0), (0,0,10) and (10,0,10), the point (4,1,11)
// lies 1 from the second segment at t = 0.4, which gives 10 + 4 = 14.
float LevelProbe::ProgressOf(const glm::vec3& point) const {
  float best = std::numeric_limits<float>::max();
  float progress = 0.0f;
  float travelled = 0.0f;
  const glm::vec2 flat{point.x, point.z};
  for (int i = 0; i + 1 < playerPath->ChildCount(); ++i) {
    const glm::vec3 a3 = playerPath->Child(i)->Position();
    const glm::vec3 b3 = playerPath->Child(i + 1)->Position();
    const glm::vec2 a{a3.x, a3.z}, b{b3.x, b3.z};
    const float length = glm::length(b - a);
    const float t = glm::clamp(glm::dot(flat - a, b - a) / (length * length), 0.0f, 1.0f);
    const float distance = glm::length(flat - (a + t * (b - a)));
    if (distance < best) {
      best = distance;
      progress = travelled + t * glm::length(b3 - a3);
    }
    travelled += glm::length(b3 - a3);
  }
  return progress;
}

glm::vec3 LevelProbe::AlongPath(float distance) const {
  for (int i = 0; i + 1 < playerPath->ChildCount(); ++i) {
    const glm::vec3 a = playerPath->Child(i)->Position();
    const glm::vec3 b = playerPath->Child(i + 1)->Position();
    const float length = glm::length(b - a);
    // A negative distance also ends here and extends the first segment backwards; one beyond the
    // path falls through to the last waypoint.
    if (distance <= length) return a + (b - a) * (distance / length);
    distance -= length;
  }
  return playerPath->Child(playerPath->ChildCount() - 1)->Position();
}

std::vector<SceneObject*> LevelProbe::Obstacles() const { return level_.FindChild("Obstacles")->Children(); }

std::vector<SceneObject*> LevelProbe::Zones(int changeCamIndex) const {
  std::vector<SceneObject*> zones;
  // The leading :: is needed because inside this class the plain name Obstacles means the method.
  for (SceneObject* zone : level_.FindChild("Zones")->Children())
    if (auto* record = zone->GetComponent<::Obstacles>(); record && record->changeCamIndex == changeCamIndex)
      zones.push_back(zone);
  return zones;
}

std::vector<SceneObject*> LevelProbe::Tagged(std::string_view tag) const {
  std::vector<SceneObject*> tagged;
  for (SceneObject* zone : level_.FindChild("Zones")->Children())
    if (zone->tag == tag) tagged.push_back(zone);
  return tagged;
}

bool LevelProbe::GroundBelow(const glm::vec3& point) const {
  // The point's own height is ignored: the test is made at a fixed height of -0.3.
  const glm::vec3 below{point.x, -0.3f, point.z};
  for (SceneObject* piece : level_.FindChild("Track")->Children()) {
    if (piece->tag != "Ground") continue;
    const glm::vec3 local = piece->InverseTransformPoint(below);
    // In the piece's own space its box runs from -0.5 to 0.5 on each axis, whatever its scale or
    // rotation, and the edges count as ground.
    if (glm::all(glm::lessThanEqual(glm::abs(local), glm::vec3(0.5f)))) return true;
  }
  return false;
}
