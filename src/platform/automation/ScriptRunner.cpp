/*
 * Steps through the parsed lines, keeping its place between calls: a command that leaves a wait is
 * polled on later calls before the next line runs.
 */
#include "platform/automation/ScriptRunner.h"

#include "platform/automation/Automation.h"
#include "platform/object/Engine.h"

#include <spdlog/spdlog.h>

ScriptRunner::ScriptRunner(const Automation& automation, std::vector<ScriptLine> lines, std::string scriptName)
    : automation_(automation), lines_(std::move(lines)), scriptName_(std::move(scriptName)) {}

bool ScriptRunner::Advance() {
  if (ended_) return false;
  if (waiting_) {
    if (!waiting_()) return true;
    waiting_ = nullptr;
  }
  while (next_ < lines_.size()) {
    const ScriptLine& line = lines_[next_++];
    try {
      // `Find` must succeed, so the lines have to be parsed against this same command table.
      waiting_ = automation_.Commands().Find(line.command)->run(line.args);
    } catch (const ScriptFailure& failure) {
      failure_ = scriptName_ + ":" + std::to_string(line.number) + ": " + failure.message;
      spdlog::error("{}", failure_);
      exitStatus_ = 1;
      ended_ = true;
      return false;
    }
    if (automation_.GetEngine().QuitRequested()) break;
    // A wait already over does not cost a frame.
    if (waiting_ && !waiting_()) return true;
    waiting_ = nullptr;
  }
  ended_ = true;
  return false;
}
