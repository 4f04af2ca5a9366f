#pragma once
// The two lanes of a level as waypoint paths: the player's on the left of the centre line, the
// opponent's on the right. Each path object carries the path container (its waypoint children, one
// per station of the track, each turned to face along the path), a `WayPointContainer`, and its
// save-point tables (`CheckPointsHandler` for the player, `CheckPointsHandler_AI` for the opponent):
// one save point per obstacle, at the waypoint where its module begins, before its camera zone.
// The save points' own objects sit in "SavePoints", outside the paths, so they are no waypoints.
// Everything is placed in the level's own axes.
#include "scenes/models/TrackLayout.h"

class SceneObject;

class LevelPaths {
public:
  struct Built {
    SceneObject* player = nullptr;
    SceneObject* opponent = nullptr;
  };

  static Built Build(SceneObject& level, const TrackLayout& layout);
};
