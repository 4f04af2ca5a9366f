#pragma once
// What the race benchmarks share: the shipped game data, a race opened as the program opens one (the
// timing bot on), and the timing of single frames.
#include "core/Selection.h"
#include "core/StoredDefaults.h"
#include "platform/object/Engine.h"
#include "platform/os/Random.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"
#include "race/RaceAutopilot.h"
#include "race/splineMove.h"
#include "scenes/GameScenes.h"
#include "scenes/content/GameContent.h"

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

namespace race_setup {

inline const AssetFiles kAssets(std::filesystem::path(AR_SOURCE_DIR) / "assets");

inline std::shared_ptr<const GameContent> Content() {
  static const std::shared_ptr<const GameContent> content = [] {
    GameContent::LoadResult loaded = GameContent::Load(kAssets);
    return loaded.content ? std::make_shared<const GameContent>(std::move(*loaded.content)) : nullptr;
  }();
  return content;
}

// The player's choice for the next race scene: the first forest animal at `level`.
inline void Choose(int level) {
  Selection::animalTypeIndex = 1;
  Selection::animalIndex = 0;
  Selection::levelNumber = level;
  // The outcome flags outlive a scene: a race decided before must not end this one at once.
  splineMove::playerWin = false;
  splineMove::aiWin = false;
}

// Opens a level of the forest with the bot on; the race is decided when a result is set.
inline void OpenRace(Engine& engine, int level = 1) {
  Prefs::Install(std::make_unique<MemoryKeyValueStore>());
  SetStoredDefaults();
  Random::Seed(7);
  Choose(level);
  RegisterGameScenes(engine, Content());
  engine.OpenFirstScene("InGame");
  RaceAutopilot::Of(engine).SetOn(true);
}

inline bool Decided() { return splineMove::playerWin || splineMove::aiWin; }

// Thread CPU time, in microseconds: what a frame costs on its core, whatever else the machine runs.
inline double ThreadMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

inline double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0.0;
  const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
  return values[rank];
}

}  // namespace race_setup
