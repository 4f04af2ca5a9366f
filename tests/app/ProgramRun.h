#pragma once
// Runs the built program as a player or a test script starts it, and collects what it printed.
#include "platform/TempFolder.h"

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

struct ProgramOutcome {
  int status;
  std::string output;
};

// A shell command line (the program with a prefix such as a limit: "ulimit -f 4; ..."), its standard
// error with its output.
inline ProgramOutcome RunCommand(const std::string& commandLine) {
  const std::string command = commandLine + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

inline ProgramOutcome RunProgram(const std::string& arguments) {
  return RunCommand(std::string(AR_PROGRAM) + " " + arguments);
}

// The script as a file in `folder`; returns its path.
inline std::string WriteScript(const TempFolder& folder, const std::string& text) {
  const std::string path = folder.File("script.txt");
  std::ofstream(path) << text;
  return path;
}
