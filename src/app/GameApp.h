#pragma once
// The game as the platform runs it: one engine with the game's scenes, the automation script and what
// the run draws on, and the one frame that a window and a headless run both go through.
#include "app/Backends.h"
#include "app/FrameClock.h"
#include "app/StartupScreenshot.h"
#include "platform/app/App.h"
#include "platform/automation/Automation.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/object/Engine.h"

#include <optional>
#include <string>

class GameApp final : public App {
public:
  // `endStatus`, when given, is the run's exit status whatever the script's (a run that only shows why
  // the game cannot start).
  GameApp(RunMode mode, std::string screenshotPath, std::optional<int> endStatus = std::nullopt);

  Engine& GetEngine() { return engine_; }
  Automation& GetAutomation() { return automation_; }
  // The script, then what the run draws on. False when the run needs a window and none opened (logged).
  bool Begin(ScriptRunner script, const AssetFiles& assets, const std::string& firstScene);

  AppStep Frame() override;
  void Event(const SDL_Event& event) override;
  int Quit() override;

private:
  // The script's commands up to its next wait; false once the run is over.
  bool AdvanceScript();

  RunMode mode_;
  std::optional<int> endStatus_;
  Engine engine_;
  Automation automation_;
  std::optional<ScriptRunner> script_;
  std::optional<Backends> backends_;
  StartupScreenshot startupScreenshot_;
  FrameClock clock_;
  bool scripted_ = true;
  // The script has had its turn for the frame that waits to run.
  bool scriptAdvanced_ = false;
};
