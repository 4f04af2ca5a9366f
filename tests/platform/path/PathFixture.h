#pragma once
// An engine with its path-tween facility, a mover object, and a journal of what movements report.
#include "support/EngineFixture.h"

#include "platform/path/PathTweens.h"

#include <glm/gtx/string_cast.hpp>

#include <string>
#include <vector>

using Points = std::vector<glm::vec3>;
using Lines = std::vector<std::string>;

// The three waypoints of a typical straight run: segments of 5 and 6.
inline const Points kElbow = {{0, 0, 0}, {3, 0, 4}, {3, 0, 10}};

inline ::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected " << glm::to_string(expected) << ", got " << glm::to_string(actual);
}

class PathFixture : public EngineFixture {
protected:
  // Straight segments, speed-based, reporting into `journal`.
  PathSettings Straight(Points points, float speed) {
    PathSettings settings;
    settings.points = std::move(points);
    settings.kind = PathKind::Linear;
    settings.speedOrDuration = speed;
    Record(settings);
    return settings;
  }
  void Record(PathSettings& settings) {
    settings.onWaypoint = [this](int point) { journal.push_back("point " + std::to_string(point)); };
    settings.onStepComplete = [this] { journal.push_back("step"); };
    settings.onComplete = [this] { journal.push_back("complete"); };
  }
  PathTweenHandle Start(PathSettings settings) { return paths.Start(mover, std::move(settings)); }
  Lines Take() { return std::exchange(journal, {}); }

  PathTweens& paths = PathTweens::Of(engine);
  SceneObject& mover = *engine.CreateObject("mover");
  Lines journal;
};
