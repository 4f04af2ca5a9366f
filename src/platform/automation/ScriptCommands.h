#pragma once
// The commands an automation script may use. The core commands come with the runner; the UI, the race
// and the ad layer add theirs. A command checks its arguments when the script is read, so a bad script
// fails before the game starts, naming the line.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using ScriptArgs = std::vector<std::string>;
// What a command leaves to do over the coming frames: polled before each frame until it returns true.
// An empty function means the command is done at once.
using ScriptWait = std::function<bool()>;

struct ScriptCommand {
  std::string usage;  // "wait SECONDS"
  int minArgs = 0;
  int maxArgs = 0;
  // The last argument takes the rest of the line as written (for JSON values with spaces).
  bool lastTakesRest = false;
  // Returns an error text for bad arguments, or nothing.
  std::function<std::optional<std::string>(const ScriptArgs&)> check;
  // Runs the command. Throws ScriptFailure when the game is not as the script expects.
  std::function<ScriptWait(const ScriptArgs&)> run;
};

// A command found the game not as the script expected: the run ends with exit status 1.
struct ScriptFailure {
  std::string message;
};

class ScriptCommands {
public:
  void Add(const std::string& name, ScriptCommand command);
  const ScriptCommand* Find(const std::string& name) const;
  std::vector<std::string> Usages() const;

private:
  std::map<std::string, ScriptCommand> commands_;
};

// Argument checks shared by the commands. The largest number keeps the end of a wait within the
// engine's clock (a billion seconds, or frames).
inline constexpr double kMostScriptNumber = 1e9;
std::optional<std::string> CheckNumber(const std::string& text, const char* what, double minimum);
// A whole number from 0, written as a number (2 or 2e3, not 2.5).
std::optional<std::string> CheckCount(const std::string& text, const char* what);
// An argument that passed CheckNumber or CheckCount, read the way the check read it.
double ScriptNumber(const std::string& text);
std::optional<std::string> CheckChoice(const std::string& text, const std::vector<std::string>& choices);
