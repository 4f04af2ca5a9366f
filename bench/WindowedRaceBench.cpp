// The race as a window shows it: every frame drawn by the GL ES renderer, here into SDL's offscreen
// window (EGL with Mesa's software renderer, 1280 x 720), the timing bot playing. For level 1, 10
// and 20 of each family: the main thread's time for a frame, the whole frame's work finished (a
// window's present waits for it), its CPU time on the main thread and in the whole process (the
// software renderer shades on threads of its own), and the frame's draw calls and meshes.
#include "core/Selection.h"
#include "core/StoredDefaults.h"
#include "platform/object/Engine.h"
#include "platform/os/Random.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gles/GlesRenderer.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"
#include "platform/window/GlWindow.h"
#include "race/RaceAutopilot.h"
#include "race/splineMove.h"
#include "scenes/GameScenes.h"
#include "scenes/content/GameContent.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

const AssetFiles kAssets(std::filesystem::path(AR_SOURCE_DIR) / "assets");
// The race is under way by then: the countdown is over and both animals run among the obstacles.
constexpr int kFramesBeforeTiming = 6 * 60;
constexpr int kTimedFrames = 4 * 60;

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

double CpuMilliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double WallMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Arguments: the family (1 forest, 2 african, 3 farming) and the level.
void BM_WindowedRaceFrame(benchmark::State& state) {
  const GameContent::LoadResult loaded = GameContent::Load(kAssets);
  if (!loaded.content) return state.SkipWithError("the shipped game data did not load");
  const auto content = std::make_shared<const GameContent>(*loaded.content);
  std::vector<double> wall, mainThread, process, drawCalls, meshes;
  for (auto _ : state) {
    Engine engine;
    const std::unique_ptr<GlWindow> window = GlWindow::Open(engine, {.offscreen = true});
    if (!window) return state.SkipWithError("no offscreen GL ES 3.0 context (see the log)");
    RenderSystem& render = engine.Facility<RenderSystem>();
    auto owned =
        std::make_unique<GlesRenderer>(engine, GlesRenderer::GameFonts(kAssets), GlesRenderer::FrameTarget::Window);
    const GlesRenderer& renderer = *owned;
    render.UseRenderer(std::move(owned));
    Prefs::Install(std::make_unique<MemoryKeyValueStore>());
    SetStoredDefaults();
    Random::Seed(7);
    Selection::animalTypeIndex = static_cast<int>(state.range(0));
    Selection::animalIndex = 0;
    Selection::levelNumber = static_cast<int>(state.range(1));
    splineMove::playerWin = false;
    splineMove::aiWin = false;
    RegisterGameScenes(engine, content);
    engine.OpenFirstScene("InGame");
    RaceAutopilot::Of(engine).SetOn(true);
    render.SetDrawEveryFrame(false);
    for (int frame = 0; frame < kFramesBeforeTiming; ++frame) engine.RunFrame(kHeadlessFrameTicks);
    render.SetDrawEveryFrame(true);
    for (int frame = 0; frame < kTimedFrames; ++frame) {
      const double startWall = WallMilliseconds();
      const double startThread = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
      const double startProcess = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
      engine.RunFrame(kHeadlessFrameTicks);
      window->Present();
      glFinish();
      wall.push_back(WallMilliseconds() - startWall);
      mainThread.push_back(CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - startThread);
      process.push_back(CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - startProcess);
      drawCalls.push_back(renderer.LastDrawCalls());
      meshes.push_back(static_cast<double>(render.LastFrame().meshes.size()));
    }
    state.SetIterationTime(Median(wall) / 1e3);
    // The renderer's GL objects go while their context is still there.
    render.UseRenderer(std::make_unique<NullRenderer>());
  }
  state.counters["frameMs"] = Median(wall);
  state.counters["mainThreadCpuMs"] = Median(mainThread);
  state.counters["processCpuMs"] = Median(process);
  state.counters["drawCalls"] = Median(drawCalls);
  state.counters["drawCallsMax"] = *std::max_element(drawCalls.begin(), drawCalls.end());
  state.counters["meshes"] = Median(meshes);
}
BENCHMARK(BM_WindowedRaceFrame)
    ->ArgsProduct({{1, 2, 3}, {1, 10, 20}})
    ->ArgNames({"family", "level"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
