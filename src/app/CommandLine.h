#pragma once
// The program's options:
//   animal-race [--headless | --offscreen] [--data-dir D] [--assets D] [--script F] [--seed N]
//               [--race FAMILY:ANIMAL:LEVEL] [--screenshot F] [--ads S] [--remote-config URL]
//               [--offline] [--window WxH] [--verbose] [--help]
#include "core/AnimalType.h"
#include "platform/ads/AdsOption.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A race started straight from the command line: the family, and the animal and level from 1. Only
// the form is checked here; whether the game has that animal and level is known once the data is read.
struct RaceChoice {
  AnimalType family = AnimalType::forestAnimals;
  int animal = 1;
  int level = 1;
};

struct CommandLine {
  bool headless = false;
  // Headless timing, but frames drawn offscreen so screenshots can be taken without a display.
  bool offscreen = false;
  bool verbose = false;
  bool help = false;
  std::string dataDir;
  std::string assetsDir;  // empty: the assets folder next to the program
  std::string scriptPath;
  std::optional<std::uint32_t> seed;
  std::optional<RaceChoice> race;
  std::string screenshotPath;   // empty: none at start-up
  AdsOption ads;                // the simulated ad networks' settings over those of the settings file
  std::string remoteConfigUrl;  // empty: the remote configuration document of the settings file
  bool offline = false;         // the device reaches no network from the first frame
  // The screen in pixels: the window's size, and the screen the UI lays out on in every mode.
  glm::ivec2 windowSize{1280, 720};
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty when the arguments were understood
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string CommandLineHelp();
