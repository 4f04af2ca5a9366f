#pragma once
// Reads a built level the way the race sees it: its two paths and their tables, its obstacles, zones
// and triggers in track order, distances along the player's path, and where the ground is.
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what, float tolerance = 0.01f);

class LevelProbe {
public:
  struct Table {
    std::vector<Ref<SceneObject>> checkPoints;
    std::vector<int> checkPointsNum;
    std::vector<float> checkPointPos;
  };

  explicit LevelProbe(SceneObject& level);

  SceneObject* playerPath = nullptr;
  SceneObject* aiPath = nullptr;

  // The save-point tables of either path's handler.
  Table TableOf(const SceneObject& path) const;
  // Straight from waypoint to waypoint, as the race's progress bar measures.
  float PathLength(const SceneObject& path) const;
  float DistanceTo(const SceneObject& path, int waypoint) const;
  // How far along the player's path the point nearest `point` is.
  float ProgressOf(const glm::vec3& point) const;
  // The player's path at that distance.
  glm::vec3 AlongPath(float distance) const;

  // In track order.
  std::vector<SceneObject*> Obstacles() const;
  // The "ChangeCam" zones whose record has this `changeCamIndex`.
  std::vector<SceneObject*> Zones(int changeCamIndex) const;
  std::vector<SceneObject*> Tagged(std::string_view tag) const;
  // A ground piece just below this point's horizontal place.
  bool GroundBelow(const glm::vec3& point) const;

private:
  SceneObject& level_;
};
