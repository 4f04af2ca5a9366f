#include "app/GameApp.h"

#include "platform/http/HttpWorker.h"
#include "platform/window/GlWindow.h"

#include <spdlog/spdlog.h>

#include <iostream>

GameApp::GameApp(RunMode mode, std::string screenshotPath, std::optional<int> endStatus)
    : mode_(mode),
      endStatus_(endStatus),
      automation_(engine_, std::cout),
      startupScreenshot_(std::move(screenshotPath)),
      clock_(mode == RunMode::Window) {}

bool GameApp::Begin(ScriptRunner script, const AssetFiles& assets, const std::string& firstScene) {
  script_.emplace(std::move(script));
  backends_.emplace(engine_, mode_, assets);
  if (!backends_->Ready()) return false;
  engine_.OpenFirstScene(firstScene);
  return true;
}

AppStep GameApp::Frame() {
  const Ticks frameTicks = clock_.BeginFrame();
  // the script's commands for this frame, once, even when the frame has to wait
  if (!scriptAdvanced_ && !AdvanceScript()) return AppStep::End;
  scriptAdvanced_ = true;
  // without a window, every download ends before the next frame, so a scripted run repeats exactly
  if (mode_ != RunMode::Window && !HttpWorker::Idle()) return AppStep::Wait;
  scriptAdvanced_ = false;
  // the engine's frame: real time in a window, exactly 1/60 s without one
  engine_.RunFrame(frameTicks);
  // show it
  if (mode_ == RunMode::Window) {
    backends_->Window()->Present();
    backends_->AfterPresent();
  }
  startupScreenshot_.AfterFrame(engine_);
  clock_.EndFrame();
  return AppStep::Continue;
}

bool GameApp::AdvanceScript() {
  if (scripted_) scripted_ = script_->Advance();
  if (engine_.QuitRequested()) return false;
  // Without a window the script is the run; in a window the player goes on after it, unless it failed.
  return scripted_ || (mode_ == RunMode::Window && script_->ExitStatus() == 0);
}

void GameApp::Event(const SDL_Event& event) {
  if (GlWindow* window = backends_->Window()) window->Take(event);
}

int GameApp::Quit() {
  clock_.LogFrameTimes();
  startupScreenshot_.AtEnd(engine_);
  if (!script_->FailureMessage().empty()) std::cerr << script_->FailureMessage() << "\n";
  const int status = endStatus_.value_or(script_->ExitStatus());
  spdlog::info("Animal Obstacle Race ending with status {}", status);
  return status;
}
