#pragma once
// Everything a path movement is built from: where it goes, how fast, how it turns, and whom it tells.
//
//   PathTweens::Of(engine).Start(animal, {.points = points, .speedOrDuration = 20.0f,
//                                         .orientation = PathOrientation::Full3D,
//                                         .onWaypoint = [this](int point) { Reached(point); }});
#include "platform/path/AxisLock.h"
#include "platform/path/PathKind.h"
#include "platform/path/PathOrientation.h"
#include "platform/tween/Easing.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

struct PathSettings {
  std::vector<glm::vec3> points;
  // Local points are in the space of the object's parent: the movement sets the local position and
  // rotation. World points set the world ones.
  bool localPoints = false;
  // Distance units per second when speed-based, else the duration in seconds. No speed (0 or less)
  // or no duration completes the movement at its first advance.
  bool speedBased = true;
  float speedOrDuration = 5.0f;
  PathKind kind = PathKind::CatmullRom;
  PathOrientation orientation = PathOrientation::None;
  // Samples per segment for lengths and constant-speed travel.
  int resolution = 10;
  bool closeLoop = false;
  // Coordinates the movement does not set, and rotation angles (euler, in the space the movement
  // turns in) it keeps as the object has them.
  AxisLock lockPosition = AxisLock::None;
  AxisLock lockRotation = AxisLock::None;
  // How far ahead the object looks, as a fraction of the path's length; 0 faces along the path.
  float lookAhead = 0.0f;
  // Shapes progress along the path over the movement's time.
  Easing easing = Ease::Linear;
  // Runs to the end and back for ever instead of completing.
  bool backAndForth = false;

  // Each point reached, with its index (the closing point of a closed path is the last index), once
  // per pass over it, in travel order; the starting point counts as reached when the movement starts.
  std::function<void(int point)> onWaypoint;
  // Each end reached by a back-and-forth movement.
  std::function<void()> onStepComplete;
  // After the last point of a movement that does not run back and forth.
  std::function<void()> onComplete;
  // Every advance while playing, after the object has been placed and its points reported.
  std::function<void()> onUpdate;
};
