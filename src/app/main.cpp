// animal-race: reads the command line, sets up the data folder, log, store and random source, builds
// the engine with the game's scenes and runs it.
#include "app/CommandLine.h"
#include "app/HeadlessLoop.h"
#include "platform/automation/Automation.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/os/DataFolder.h"
#include "platform/os/Random.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "platform/ui/UiAutomation.h"
#include "scenes/GameScenes.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace {

// Without a script the headless run is a short demo that reports what it saw.
constexpr const char* kDemoScript = "wait 5\ndump\nquit\n";

// Only a failed open gives nullopt. An empty file gives an empty string: inserting its empty
// buffer sets the fail bit on `text`, but str() still returns the empty contents.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Call it after InitLogging, since the case without a folder is reported through spdlog. A folder
// "/x" puts the store at "/x/prefs.db".
void InstallStore(const std::string& dataDir) {
  if (dataDir.empty()) {
    spdlog::error("No data folder: progress is kept in memory for this run only");
    Prefs::Install(std::make_unique<MemoryKeyValueStore>());
    return;
  }
  Prefs::Install(SqliteKeyValueStore::Open(dataDir + "/prefs.db"));
}

}  // namespace

// Returns 2 for a bad command line, an unreadable script or one that does not parse, 0 for help,
// and otherwise the status from RunHeadless. The failures with status 2 here go to stderr and end
// the run before a scene opens.
int main(int argc, char** argv) {
  const CommandLineResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "animal-race: " << parsed.error << "\n\n" << CommandLineHelp();
    return 2;
  }
  const CommandLine& options = parsed.options;
  if (options.help) {
    std::cout << CommandLineHelp();
    return 0;
  }

  const std::string dataDir = ResolveDataFolder(options.dataDir);
  InitLogging(dataDir, options.verbose);
  // The seed is logged below whether given or drawn, so a later run can be started from the same
  // value.
  const std::uint32_t seed = options.seed.value_or(std::random_device{}());
  Random::Seed(seed);
  spdlog::info("Animal Obstacle Race starting: data folder '{}', seed {}", dataDir, seed);
  InstallStore(dataDir);

  // Engine, automation and runner are built in this order and destroyed in reverse, so each
  // outlives what is built on it.
  Engine engine;
  RegisterGameScenes(engine);
  Automation automation(engine, std::cout);
  // Has to come before ParseScript, which is handed the automation's commands as they stand at
  // that point.
  AddUiAutomation(automation, engine);

  std::string scriptName = "demo";
  std::string scriptText = kDemoScript;
  if (!options.scriptPath.empty()) {
    const auto text = ReadFile(options.scriptPath);
    if (!text) {
      std::cerr << "animal-race: cannot read the script '" << options.scriptPath << "'\n";
      return 2;
    }
    scriptName = options.scriptPath;
    scriptText = *text;
  }
  auto script = ParseScript(scriptText, automation.Commands());
  if (const auto* error = std::get_if<ScriptError>(&script)) {
    std::cerr << scriptName << ":" << error->line << ": " << error->message << "\n";
    return 2;
  }
  // The error alternative has returned above, so this std::get cannot throw for holding the wrong
  // type.
  ScriptRunner runner(automation, std::get<std::vector<ScriptLine>>(std::move(script)), scriptName);

  if (!options.headless) spdlog::warn("This build has no window yet; running headless");
  engine.OpenFirstScene("AdscriptScene");
  const int status = RunHeadless(engine, runner);
  if (!runner.FailureMessage().empty()) std::cerr << runner.FailureMessage() << "\n";
  spdlog::info("Animal Obstacle Race ending with status {}", status);
  return status;
}
