/*
 * Drives the engine in real time: each pass lets the script act, runs and presents a frame, then
 * sleeps out the rest of the frame's slot. The time measured over the whole pass, sleep included,
 * becomes the next frame's game time.
 */
#include "app/WindowLoop.h"

#include "platform/automation/ScriptRunner.h"
#include "platform/object/Engine.h"
#include "platform/window/GlWindow.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kShortestFrame = std::chrono::microseconds(1'000'000 / 60);

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

}  // namespace

int RunInWindow(Engine& engine, GlWindow& window, ScriptRunner& script, const std::function<void()>& afterFrame) {
  bool scripted = true;
  Clock::duration working{0};
  std::int64_t frames = 0;
  const Clock::time_point began = Clock::now();
  Clock::time_point frameStart = began;
  Ticks frameTicks = kHeadlessFrameTicks;  // the first frame has no previous one to measure from
  while (!engine.QuitRequested()) {
    if (scripted) {
      scripted = script.Advance();
      // A script that ends with status 0 leaves the loop running for the player.
      if (!scripted && script.ExitStatus() != 0) break;
      if (engine.QuitRequested()) break;
    }
    engine.RunFrame(frameTicks);
    window.Present();
    if (afterFrame) afterFrame();
    ++frames;
    // Added up before the sleep, so the average for work leaves out the idle wait.
    working += Clock::now() - frameStart;
    std::this_thread::sleep_until(frameStart + kShortestFrame);
    const Clock::time_point now = Clock::now();
    frameTicks = SecondsToTicks(std::chrono::duration<double>(now - frameStart).count());
    frameStart = now;
  }
  // A quit before the first frame leaves the count at 0, which must not become a divisor.
  if (frames > 0)
    spdlog::info("{} frames in {:.1f} s: {:.2f} ms a frame on average, {:.2f} ms of it drawing and thinking", frames,
                 std::chrono::duration<double>(frameStart - began).count(),
                 Milliseconds(frameStart - began) / static_cast<double>(frames),
                 Milliseconds(working) / static_cast<double>(frames));
  return script.ExitStatus();
}
