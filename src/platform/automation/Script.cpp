/*
 * Turns script text into a list of commands whose arguments have been checked, or into the first
 * error met. Each line loses its comment and outer blanks, is cut into words, and is matched by
 * its first word to a registered command, whose argument limits and own check decide whether it
 * stands. No command runs here. Commands must be registered before the parse, since an unknown
 * name ends it.
 */
#include "platform/automation/Script.h"

#include <sstream>
#include <string_view>

namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Splits off the next word; returns false at the end of the text.
bool NextWord(const std::string& text, std::size_t& position, std::string& word) {
  position = text.find_first_not_of(" \t", position);
  if (position == std::string::npos) return false;
  const std::size_t end = text.find_first_of(" \t", position);
  word = text.substr(position, end == std::string::npos ? std::string::npos : end - position);
  // At the end this is the size of the text, not npos, so ParseScript can still take
  // substr(position) after the last word.
  position = end == std::string::npos ? text.size() : end;
  return true;
}

// A '#' outside a quoted text starts a comment.
std::string StripComment(const std::string& line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A quote after a backslash does not switch the state: in "a#b" # note, only the second '#'
    // cuts the line.
    if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

}  // namespace

std::variant<std::vector<ScriptLine>, ScriptError> ParseScript(const std::string& text,
                                                               const ScriptCommands& commands) {
  std::vector<ScriptLine> lines;
  // Some editors begin a UTF-8 file with a byte-order mark; it is not part of the first command.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::istringstream input(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
  std::string raw;
  int number = 0;
  while (std::getline(input, raw)) {
    // Blank and comment lines count too, so errors give the line an editor shows.
    ++number;
    const std::string line = Trim(StripComment(raw));
    if (line.empty()) continue;
    ScriptLine parsed{number, {}, {}};
    std::size_t position = 0;
    NextWord(line, position, parsed.command);
    const ScriptCommand* command = commands.Find(parsed.command);
    if (!command) return ScriptError{number, "unknown command '" + parsed.command + "'"};
    std::string word;
    while (static_cast<int>(parsed.args.size()) < command->maxArgs) {
      if (command->lastTakesRest && static_cast<int>(parsed.args.size()) == command->maxArgs - 1) {
        const std::string rest = Trim(line.substr(position));
        if (!rest.empty()) parsed.args.push_back(rest);
        // Marks the line as used up, so the test for leftover words below finds none.
        position = line.size();
        break;
      }
      if (!NextWord(line, position, word)) break;
      parsed.args.push_back(word);
    }
    const int count = static_cast<int>(parsed.args.size());
    if (count < command->minArgs || NextWord(line, position, word))
      return ScriptError{number, "wrong arguments, usage: " + command->usage};
    // Runs after the count test, so a check can rely on minArgs arguments being there.
    if (command->check)
      if (auto problem = command->check(parsed.args)) return ScriptError{number, parsed.command + ": " + *problem};
    lines.push_back(std::move(parsed));
  }
  return lines;
}
