/*
 * Builds the script commands that play and await a race, and registers them with the race's dump
 * section. Each command acts when it is run and returns a condition that turns true once the
 * script may go on. The race is looked up at run time, since races come and go while the commands
 * stay registered. The commands keep a reference to the engine, so it has to outlive them.
 */
#include "race/RaceAutomation.h"

#include "platform/automation/Automation.h"
#include "platform/input/InputQueue.h"
#include "platform/object/Engine.h"
#include "race/GameController.h"
#include "race/RaceAutopilot.h"
#include "race/RaceDump.h"

#include <spdlog/spdlog.h>

#include <optional>
#include <string>

namespace {

// Longer than the slowest race of the game.
constexpr double kDefaultResultTimeout = 300.0;

// Ends the command with a ScriptFailure when there is no race; `what` completes the message, as in
// "cannot hold the race control: no race is running".
GameController& RunningRace(const std::string& what) {
  GameController* race = GameController::instance.Get();
  if (!race) throw ScriptFailure{"cannot " + what + ": no race is running"};
  return *race;
}

// The frame number is copied now and compared strictly, so a wait made in frame 120 stays false
// for the rest of that frame and turns true in 121.
ScriptWait UntilNextFrame(Engine& engine) {
  const std::int64_t frame = engine.Time().FrameCount();
  return [&engine, frame] { return engine.Time().FrameCount() > frame; };
}

ScriptCommand RaceKeyCommand(Engine& engine, const std::string& name, bool down) {
  ScriptCommand command;
  command.usage = name;
  command.run = [&engine, name, down](const ScriptArgs&) -> ScriptWait {
    // Called only for its failure when no race runs; the returned race is not needed.
    RunningRace(name + " the race control");
    // The autopilot pushes the key only when its own decision changes, so a key pushed from here
    // would leave its record of the key wrong.
    if (RaceAutopilot::Of(engine).IsOn())
      throw ScriptFailure{"cannot " + name + " the race control: autoplay has it (autoplay off first)"};
    InputQueue::Of(engine).PushKey(InputKey::RaceControl, down);
    // The control takes the key in the coming frame; the next command sees what it did.
    return UntilNextFrame(engine);
  };
  return command;
}

ScriptCommand AutoplayCommand(Engine& engine) {
  ScriptCommand command;
  command.usage = "autoplay on|off";
  command.minArgs = command.maxArgs = 1;
  command.check = [](const ScriptArgs& args) { return CheckChoice(args[0], {"on", "off"}); };
  command.run = [&engine](const ScriptArgs& args) -> ScriptWait {
    // Needs no running race: the autopilot stays on through scene loads and lets go of the control
    // while there is no race.
    RaceAutopilot::Of(engine).SetOn(args[0] == "on");
    return UntilNextFrame(engine);
  };
  return command;
}

ScriptCommand ResumeCommand(Engine& engine) {
  ScriptCommand command;
  command.usage = "resume grant";
  command.minArgs = command.maxArgs = 1;
  command.check = [](const ScriptArgs& args) { return CheckChoice(args[0], {"grant"}); };
  command.run = [&engine](const ScriptArgs&) -> ScriptWait {
    // A missing race fails the script, while a closed resume window is only logged and the script
    // goes on.
    GameController& race = RunningRace("grant a resume");
    // As the rewarded video's reward does: only inside the window the resume button opened.
    if (GameController::isResumeVideoClick)
      race.ResumeButtonClicked();
    else
      spdlog::info("resume grant: no resume was asked for in the last 2 s, nothing happens");
    return UntilNextFrame(engine);
  };
  return command;
}

ScriptCommand AwaitResultCommand(Engine& engine) {
  ScriptCommand command;
  command.usage = "await result [TIMEOUT_SECONDS]";
  command.minArgs = 1;
  command.maxArgs = 2;
  command.check = [](const ScriptArgs& args) -> std::optional<std::string> {
    if (auto bad = CheckChoice(args[0], {"result"})) return bad;
    if (args.size() > 1) return CheckNumber(args[1], "TIMEOUT_SECONDS", 0);
    return std::nullopt;
  };
  command.run = [&engine](const ScriptArgs& args) -> ScriptWait {
    const double timeout = args.size() > 1 ? ScriptNumber(args[1]) : kDefaultResultTimeout;
    // The deadline is fixed once, when the command runs, and on the unscaled clock, so a changed
    // time scale does not move it.
    const Ticks until = engine.Time().UnscaledNowTicks() + SecondsToTicks(timeout);
    return [&engine, until, timeout] {
      // Looked up again at each check, so the wait may begin before the race exists; no race
      // counts as no result yet.
      const GameController* race = GameController::instance.Get();
      // Tested before the deadline, so a panel that shows just as the time runs out still counts
      // and logs no warning.
      if (race && race->resultPage && race->resultPage->ActiveInHierarchy()) return true;
      if (engine.Time().UnscaledNowTicks() < until) return false;
      // The script goes on; an `expect /race/result/shown true` after it tells the failure.
      spdlog::warn("await result: no result panel within {} s", timeout);
      return true;
    };
  };
  return command;
}

}  // namespace

void AddRaceAutomation(Automation& automation, Engine& engine) {
  automation.Commands().Add("hold", RaceKeyCommand(engine, "hold", true));
  automation.Commands().Add("letgo", RaceKeyCommand(engine, "letgo", false));
  automation.Commands().Add("autoplay", AutoplayCommand(engine));
  automation.Commands().Add("resume", ResumeCommand(engine));
  automation.Commands().Add("await", AwaitResultCommand(engine));
  automation.AddDumpSection("race", [&engine] { return RaceDumpSection(engine); });
}
