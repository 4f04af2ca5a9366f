// The race as the game runs it: a level of the forest built from the shipped data (1 when not
// given; the spread and the full race take the level as their argument), the timing bot playing,
// both animals running and every obstacle moving.
#include "core/Selection.h"
#include "core/StoredDefaults.h"
#include "platform/object/Engine.h"
#include "platform/os/Random.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"
#include "race/GameController.h"
#include "race/RaceAutopilot.h"
#include "race/splineMove.h"
#include "scenes/content/GameContent.h"
#include "scenes/GameScenes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

const std::filesystem::path kAssets = std::filesystem::path(AR_SOURCE_DIR) / "assets";

std::shared_ptr<const GameContent> Content() {
  static const std::shared_ptr<const GameContent> content = [] {
    GameContent::LoadResult loaded = GameContent::Load(kAssets);
    return loaded.content ? std::make_shared<const GameContent>(std::move(*loaded.content)) : nullptr;
  }();
  return content;
}

// Opens a level of the forest with the bot on; the race is decided when a result is set.
void OpenRace(Engine& engine, int level = 1) {
  Prefs::Install(std::make_unique<MemoryKeyValueStore>());
  SetStoredDefaults();
  Random::Seed(7);
  Selection::animalTypeIndex = 1;
  Selection::animalIndex = 0;
  Selection::levelNumber = level;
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

// Thread CPU time, in microseconds: what a frame costs on its core, whatever else the machine runs.
double ThreadMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0.0;
  const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
  return values[rank];
}

// Every frame of a race from the end of the countdown to the result, each timed on its own: the
// median and the 99th percentile of a race frame (logic and physics, nothing drawn).
void BM_RaceFrameSpread(benchmark::State& state) {
  std::vector<double> frames;
  for (auto _ : state) {
    Engine engine;
    OpenRace(engine, static_cast<int>(state.range(0)));
    for (int frame = 0; frame < 5 * 60; ++frame) engine.RunFrame(kHeadlessFrameTicks);
    while (!Decided() && engine.Time().Now() < 180.0) {
      const double before = ThreadMicroseconds();
      engine.RunFrame(kHeadlessFrameTicks);
      frames.push_back(ThreadMicroseconds() - before);
    }
  }
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["medianUs"] = Percentile(frames, 0.5);
  state.counters["p99Us"] = Percentile(frames, 0.99);
  state.counters["maxUs"] = frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end());
}
BENCHMARK(BM_RaceFrameSpread)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1)->Arg(10)->Arg(20);

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A whole race simulated headless, the scene build included; the counters are the race's game time
// and the two parts of the work, the scene's build and the frames up to the result. The time of an
// iteration is those two: the engine's teardown after the result is no part of the race. The calls
// and race sounds are made once in a process, so only the first race of a run pays for them.
void BM_FullRace(benchmark::State& state) {
  double simulated = 0, building = 0, racing = 0;
  for (auto _ : state) {
    const double start = WallSeconds();
    Engine engine;
    OpenRace(engine, static_cast<int>(state.range(0)));
    const double built = WallSeconds();
    while (!Decided() && engine.Time().Now() < 180.0) engine.RunFrame(kHeadlessFrameTicks);
    const double decided = WallSeconds();
    racing += decided - built;
    building += built - start;
    simulated += engine.Time().Now();
    state.SetIterationTime(decided - start);
  }
  const auto average = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
  state.counters["simulatedSeconds"] = average(simulated);
  state.counters["buildSeconds"] = average(building);
  state.counters["framesSeconds"] = average(racing);
}
BENCHMARK(BM_FullRace)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime()->Arg(1)->Arg(10)->Arg(20);

}  // namespace
