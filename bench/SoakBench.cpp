// A long session in one process: 200 races one after another, each scene load replacing the last
// (levels 1 to 20 in turn, the bot playing), and an hour of game time in the menus. Neither may grow:
// the resident size after the last race or minute against the one after the first round of the
// twenty levels or the first minute (counter `rssGrowthMB`, the target is within 1 MB), and the
// median frame of the last round against that of the first, or of the last minute against the first
// (`firstMedianUs`, `lastMedianUs`).
#include "RaceSetup.h"

#include "platform/object/Engine.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

using namespace race_setup;

constexpr int kRaces = 200;
constexpr int kLevels = 20;
constexpr int kFramesPerMinute = 60 * 60;
constexpr int kMenuMinutes = 60;

// Resident memory of the process in megabytes.
double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Report(benchmark::State& state, double settledMb, double endMb, const std::vector<double>& first,
            const std::vector<double>& last) {
  state.counters["rssGrowthMB"] = endMb - settledMb;
  state.counters["rssMB"] = endMb;
  state.counters["firstMedianUs"] = Percentile(first, 0.5);
  state.counters["lastMedianUs"] = Percentile(last, 0.5);
}

void BM_TwoHundredRaces(benchmark::State& state) {
  for (auto _ : state) {
    Engine engine;
    OpenRace(engine, 1);
    double settledMb = 0.0;
    std::vector<double> first, last;
    for (int race = 0; race < kRaces; ++race) {
      std::vector<double>* frames = race < kLevels ? &first : race >= kRaces - kLevels ? &last : nullptr;
      while (!Decided() && engine.Time().Now() < 3600.0 * 24) {
        const double before = ThreadMicroseconds();
        engine.RunFrame(kHeadlessFrameTicks);
        if (frames) frames->push_back(ThreadMicroseconds() - before);
      }
      // The result shows, then the next race is loaded as "Next" loads it.
      for (int frame = 0; frame < 3 * 60; ++frame) engine.RunFrame(kHeadlessFrameTicks);
      if (race == kLevels - 1) settledMb = ResidentMegabytes();
      Choose((race + 1) % kLevels + 1);
      engine.LoadScene("InGame");
      engine.RunFrame(kHeadlessFrameTicks);
    }
    Report(state, settledMb, ResidentMegabytes(), first, last);
  }
}
// Long enough to be its own repetition.
BENCHMARK(BM_TwoHundredRaces)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

void BM_AnHourOfMenus(benchmark::State& state) {
  for (auto _ : state) {
    Engine engine;
    OpenRace(engine, 1);
    engine.LoadScene("MenuScene");
    double settledMb = 0.0;
    std::vector<double> first, last;
    for (int minute = 0; minute < kMenuMinutes; ++minute) {
      std::vector<double>* frames = minute == 0 ? &first : minute == kMenuMinutes - 1 ? &last : nullptr;
      for (int frame = 0; frame < kFramesPerMinute; ++frame) {
        const double before = ThreadMicroseconds();
        engine.RunFrame(kHeadlessFrameTicks);
        if (frames) frames->push_back(ThreadMicroseconds() - before);
      }
      if (minute == 0) settledMb = ResidentMegabytes();
    }
    Report(state, settledMb, ResidentMegabytes(), first, last);
  }
}
BENCHMARK(BM_AnHourOfMenus)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

}  // namespace
