#pragma once
// The program's log. Game code writes through spdlog's free functions (spdlog::info, spdlog::error, ...).
#include <string>

// Installs the default logger: stderr, and when dataDir is not empty also "animal-race.log" in that
// folder, rotated at a few MB. Verbose adds the debug lines.
void InitLogging(const std::string& dataDir, bool verbose);
