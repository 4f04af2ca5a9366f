// Path movements at race scale: reading positions off a long curved path, and building a movement on
// one (as a follower does at every start and save-point restart).
#include "platform/object/Engine.h"
#include "platform/path/PathShape.h"
#include "platform/path/PathTween.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kWaypoints = 50;
constexpr int kFractions = 1000;

// A winding track: about 20 units a waypoint, heading mostly along +Z.
std::vector<glm::vec3> Track() {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> sideways(-10.0f, 10.0f);
  std::vector<glm::vec3> points;
  for (int i = 0; i < kWaypoints; ++i) points.emplace_back(sideways(random), sideways(random) * 0.2f, 20.0f * i);
  return points;
}

void BM_SampleCatmullRomPath50(benchmark::State& state) {
  const PathShape shape(Track(), PathKind::CatmullRom, false, 10);
  for (auto _ : state)
    for (int i = 0; i < kFractions; ++i)
      benchmark::DoNotOptimize(shape.PositionAtFraction(static_cast<float>(i) / (kFractions - 1)));
  state.SetItemsProcessed(state.iterations() * kFractions);
}
BENCHMARK(BM_SampleCatmullRomPath50);

void BM_BuildCatmullRomMovement50(benchmark::State& state) {
  Engine engine;
  SceneObject& animal = *engine.CreateObject("animal");
  PathSettings settings;
  settings.points = Track();
  settings.speedOrDuration = 20.0f;
  settings.orientation = PathOrientation::Full3D;
  settings.onWaypoint = [](int point) { benchmark::DoNotOptimize(point); };
  for (auto _ : state) {
    PathTween movement(engine.Time(), animal, settings);
    benchmark::DoNotOptimize(movement.Length());
  }
}
BENCHMARK(BM_BuildCatmullRomMovement50);

}  // namespace
