#pragma once
// An automation script: one command a line, '#' starts a comment. Read and checked as a whole before it
// runs; an error names the line.
#include "platform/automation/ScriptCommands.h"

#include <string>
#include <variant>
#include <vector>

struct ScriptLine {
  int number = 0;
  std::string command;
  ScriptArgs args;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

std::variant<std::vector<ScriptLine>, ScriptError> ParseScript(const std::string& text, const ScriptCommands& commands);
