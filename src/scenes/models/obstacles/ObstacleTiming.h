#pragma once
// How long the timed obstacles take to move their part into and out of the track each cycle, besides
// the `hold` a recipe gives them. The builders shape their motion with these, and the loader uses them
// to refuse a cycle that would leave the track too little clear time to cross.
#include "scenes/content/LevelRecipe.h"

struct ObstacleTiming {
  static constexpr float kSpikeRiseSeconds = 0.12f;
  static constexpr float kSpikeRetractSeconds = 0.4f;
  static constexpr float kHammerSlamSeconds = 0.22f;
  static constexpr float kHammerRiseSeconds = 0.9f;
  static constexpr float kSpringPunchSeconds = 0.18f;
  static constexpr float kSpringRetractSeconds = 0.6f;
  // The least clear time per cycle a timed obstacle must leave: crossing its danger area takes
  // about 0.25 s at 20 units/s, and a player needs time to react.
  static constexpr float kMinClearSeconds = 1.0f;

  // In and out together, for the kinds with a `hold`; 0 for the others.
  static constexpr float MotionSeconds(ModuleKind kind) {
    switch (kind) {
      case ModuleKind::spiker_1: return kSpikeRiseSeconds + kSpikeRetractSeconds;
      case ModuleKind::hammer: return kHammerSlamSeconds + kHammerRiseSeconds;
      case ModuleKind::spring: return kSpringPunchSeconds + kSpringRetractSeconds;
      default: return 0.0f;
    }
  }
};
