#pragma once
// Runs a checked script against the game, one command after another, between frames.
#include "platform/automation/Script.h"

#include <iosfwd>
#include <string>
#include <vector>

class Automation;

class ScriptRunner {
public:
  ScriptRunner(const Automation& automation, std::vector<ScriptLine> lines, std::string scriptName);

  // Runs commands until one waits for frames. Returns false once the script has ended (by `quit`, by
  // its last line or by a failed command); then ExitStatus() tells how.
  bool Advance();
  int ExitStatus() const { return exitStatus_; }
  // The failure that ended the script, naming its line; empty when none did.
  const std::string& FailureMessage() const { return failure_; }

private:
  const Automation& automation_;
  std::vector<ScriptLine> lines_;
  std::string scriptName_;
  std::size_t next_ = 0;
  ScriptWait waiting_;
  bool ended_ = false;
  int exitStatus_ = 0;
  std::string failure_;
};
