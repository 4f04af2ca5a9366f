#pragma once
// Crosses the obstacles of a running level the way the two animals do, and measures what they meet.
//
// An animal is taken as the largest of the shipped ones (1.3 wide, 2.3 tall, 2.4 long, its origin at
// its feet on the lane). Each frame, for each obstacle and lane, the stretch of lane where such a body
// would touch a collider of the "Obstacle" layer is swept out with the physics world's sphere casts.
//   - The player: an animal that sets off at full speed (20 units/s) from before the obstacle at a
//     given moment either crosses untouched or not; the safe window is the longest run of such
//     moments in one cycle.
//   - The opponent: an animal on the right lane that starts from its save point, runs at its slowest
//     speed (18) and halts whenever the opponent's probe (a sphere of radius 2 swept 5 units ahead
//     against the "Obstacle" layer) sees something, as the opponent does.
#include "scenes/content/LevelRecipe.h"
#include "scenes/models/TrackLayout.h"

#include <vector>

class Engine;

struct LaneCrossing {
  float windowSeconds = 0.0f;  // the longest run of safe start moments in a cycle
  float safeShare = 0.0f;      // the share of the cycle's start moments that are safe
};

struct OpponentCrossings {
  int runs = 0;
  int waited = 0;             // halted by the probe at least once
  int hitAfterWaiting = 0;    // touched although the probe had halted it before
  int hitWithoutWaiting = 0;  // touched after running straight in
  int stuck = 0;              // not across when the measurement ended
};

struct CrossingResult {
  int number = 0;  // the obstacle's place in the level, from 1
  ModuleKind kind = ModuleKind::pendulam;
  float period = 0.0f;
  LaneCrossing left;
  LaneCrossing right;
  OpponentCrossings opponent;
};

class ObstacleCrossing {
public:
  static constexpr float kPlayerSpeed = 20.0f;
  static constexpr float kOpponentSpeed = 18.0f;
  static constexpr int kOpponentRuns = 8;

  // Builds the level of `recipe` in `engine` and activates it.
  ObstacleCrossing(Engine& engine, const LevelRecipe& recipe, int levelNumber);

  // Runs the engine until every obstacle has been measured over a cycle.
  std::vector<CrossingResult> Run();

private:
  Engine& engine_;
  const LevelRecipe& recipe_;
  TrackLayout layout_;
};
