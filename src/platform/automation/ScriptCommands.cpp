/*
 * Keeps the table of script commands by name and supplies the argument checks they share. The
 * checks return an error text, or nothing when the argument is good, which is the form a command's
 * own check returns. They and ScriptNumber read text through the same Number helper, so a value
 * that passed a check reads back as the same number when the command runs.
 */
#include "platform/automation/ScriptCommands.h"

#include <charconv>
#include <cmath>

// A second command under the same name replaces the first.
void ScriptCommands::Add(const std::string& name, ScriptCommand command) { commands_[name] = std::move(command); }

// The pointer leads into the map and stays valid when other commands are added; null means the
// name is unknown.
const ScriptCommand* ScriptCommands::Find(const std::string& name) const {
  auto found = commands_.find(name);
  return found == commands_.end() ? nullptr : &found->second;
}

std::vector<std::string> ScriptCommands::Usages() const {
  std::vector<std::string> usages;
  for (const auto& [name, command] : commands_) usages.push_back(command.usage);
  return usages;
}

namespace {

std::optional<double> Number(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used, so "2.5s" fails; from_chars also accepts "inf" and "nan", which
  // isfinite turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A limit as a script would write it: 0 and 10 rather than 0.000000 and 10.000000, 0.5 as 0.5.
std::string LimitText(double limit) {
  // The shortest fixed form of any double fits.
  char text[400];
  const auto end = std::to_chars(text, text + sizeof text, limit, std::chars_format::fixed).ptr;
  return std::string(text, end);
}

}  // namespace

std::optional<std::string> CheckNumber(const std::string& text, const char* what, double minimum) {
  const std::optional<double> value = Number(text);
  if (!value) return std::string(what) + " must be a number, not '" + text + "'";
  if (*value < minimum) return std::string(what) + " must be at least " + LimitText(minimum) + ", not '" + text + "'";
  if (*value > kMostScriptNumber) return std::string(what) + " must be at most 1e9, not '" + text + "'";
  return std::nullopt;
}

std::optional<std::string> CheckCount(const std::string& text, const char* what) {
  if (auto problem = CheckNumber(text, what, 0)) return problem;
  // 2e3 equals its truncation, 2000, and passes; 2.5 truncates to 2 and fails.
  if (ScriptNumber(text) != std::trunc(ScriptNumber(text)))
    return std::string(what) + " must be a whole number, not '" + text + "'";
  return std::nullopt;
}

double ScriptNumber(const std::string& text) { return Number(text).value_or(0.0); }

std::optional<std::string> CheckChoice(const std::string& text, const std::vector<std::string>& choices) {
  for (const std::string& choice : choices)
    if (text == choice) return std::nullopt;
  // Builds a list such as on|off for the message.
  std::string list;
  for (const std::string& choice : choices) list += (list.empty() ? "" : "|") + choice;
  return "expected " + list + ", not '" + text + "'";
}
