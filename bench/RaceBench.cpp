// The race as the game runs it: a level of the forest built from the shipped data (1 when not
// given; the spread and the full race take the level as their argument), the timing bot playing,
// both animals running and every obstacle moving.
#include "RaceSetup.h"

#include "platform/object/Engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace race_setup;

// One frame in the middle of the race: past the countdown, both animals running, obstacles moving.
void BM_RaceFrame(benchmark::State& state) {
  Engine engine;
  OpenRace(engine);
  for (int frame = 0; frame < 8 * 60; ++frame) engine.RunFrame(kHeadlessFrameTicks);
  for (auto _ : state) engine.RunFrame(kHeadlessFrameTicks);
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond);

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
