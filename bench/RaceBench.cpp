// The race as the game runs it: level 1 of the forest built from the shipped data, the timing bot
// playing, both animals running and every obstacle moving.
#include "core/Selection.h"
#include "core/StoredDefaults.h"
#include "platform/object/Engine.h"
#include "platform/os/Random.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"
#include "race/GameController.h"
#include "race/RaceAutopilot.h"
#include "race/splineMove.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

const std::filesystem::path kAssets = std::filesystem::path(AR_SOURCE_DIR) / "assets";

std::shared_ptr<const GameContent> Content() {
  static const std::shared_ptr<const GameContent> content = [] {
    GameContent::LoadResult loaded = GameContent::Load(kAssets);
    return loaded.content ? std::make_shared<const GameContent>(std::move(*loaded.content)) : nullptr;
  }();
  return content;
}

// Opens level 1 of the forest with the bot on; the race is decided when a result is set.
void OpenRace(Engine& engine) {
  Prefs::Install(std::make_unique<MemoryKeyValueStore>());
  SetStoredDefaults();
  Random::Seed(7);
  Selection::animalTypeIndex = 1;
  Selection::animalIndex = 0;
  Selection::levelNumber = 1;
  // The outcome flags outlive a scene: a race decided before must not end this one at once.
  splineMove::playerWin = false;
  splineMove::aiWin = false;
  RegisterGameScenes(engine, Content(), kAssets);
  engine.OpenFirstScene("InGame");
  RaceAutopilot::Of(engine).SetOn(true);
}

bool Decided() { return splineMove::playerWin || splineMove::aiWin; }

// One frame in the middle of the race: past the countdown, both animals running, obstacles moving.
void BM_RaceFrame(benchmark::State& state) {
  Engine engine;
  OpenRace(engine);
  for (int frame = 0; frame < 8 * 60; ++frame) engine.RunFrame(kHeadlessFrameTicks);
  for (auto _ : state) engine.RunFrame(kHeadlessFrameTicks);
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond);

// A whole race simulated headless, the scene build included; the counter is the race's game time.
void BM_FullRace(benchmark::State& state) {
  double simulated = 0;
  for (auto _ : state) {
    Engine engine;
    OpenRace(engine);
    while (!Decided() && engine.Time().Now() < 180.0) engine.RunFrame(kHeadlessFrameTicks);
    simulated += engine.Time().Now();
  }
  state.counters["simulatedSeconds"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullRace)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
