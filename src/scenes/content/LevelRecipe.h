#pragma once
// One level as levels.json describes it: a theme, the opponent's settings and the track as a sequence
// of modules laid end to end from the start gate to the finish line.
#include <vector>

enum class ModuleKind {
  straight,
  curve,
  gap,
  // A plank bridge over the water: the track goes on flat, with ground under the animal.
  bridge,
  // The eight obstacle kinds, in the order of the obstacle-zone record's kinds.
  pendulam,
  rotator,
  spiker_1,
  hammer,
  rotatingPendulam,
  spring,
  rotatorLong,
  chain,
};

enum class Theme { meadow, forest, desert, snow };

// The side of the track an obstacle's mechanism stands on.
enum class TrackSide { left, right };

struct TrackModule {
  ModuleKind kind = ModuleKind::straight;
  // straight, gap, bridge: metres along the track.
  float length = 0.0f;
  // curve: degrees turned, positive to the right; radius of the centre line in metres.
  float angle = 0.0f;
  float radius = 0.0f;
  // Obstacles: seconds of one cycle of the motion, and seconds the motion waits before it starts.
  float period = 0.0f;
  float phase = 0.0f;
  // pendulam, chain: degrees to each side of hanging straight down.
  float swing = 0.0f;
  // spiker_1, hammer, spring: seconds per cycle the moving part stays fully in the track.
  float hold = 0.0f;
  // rotatingPendulam: arms evenly spread around the hub.
  int arms = 0;
  // hammer, spring, rotatorLong: where the mechanism stands.
  TrackSide side = TrackSide::left;
};

struct LevelRecipe {
  Theme theme = Theme::meadow;
  float aiSpeed = 20.0f;
  bool randomAiSpeed = false;
  bool randomAiStop = false;
  std::vector<TrackModule> modules;
};

constexpr bool IsObstacle(ModuleKind kind) { return kind >= ModuleKind::pendulam; }
