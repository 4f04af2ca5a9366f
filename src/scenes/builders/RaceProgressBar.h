#pragma once
// One progress bar of the race screen: a slider whose fill grows from the left, driven by a race
// tracker, with a short caption before it. Neither takes presses, so presses on the bars reach the
// race control behind them.
#include <glm/glm.hpp>

#include <string>

class Engine;
class RaceTracker;
class SceneObject;

class RaceProgressBar {
public:
  enum class Follows { player, opponent };

  // Its centre at `offset` from the top left of `parent`, so it stays in the panel there on every
  // screen shape.
  static RaceTracker& Build(Engine& engine, SceneObject& parent, const std::string& name, const std::string& caption,
                            Follows follows, const glm::vec4& colour, glm::vec2 offset);
};
