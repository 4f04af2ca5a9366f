#pragma once
// The program's options:
//   animal-race [--headless] [--data-dir D] [--script F] [--seed N] [--verbose] [--help]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  bool headless = false;
  bool verbose = false;
  bool help = false;
  std::string dataDir;
  std::string scriptPath;
  std::optional<std::uint32_t> seed;
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty when the arguments were understood
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string CommandLineHelp();
