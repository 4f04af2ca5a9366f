// The game's start: reads the command line, sets up the data folder, log, store and random source,
// and makes the game with its scenes, script and backends for the platform to run.
#include "app/Backends.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/RaceStart.h"
#include "platform/ads/AdNetworks.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/FileAnalyticsSink.h"
#include "platform/app/App.h"
#include "platform/automation/Automation.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/files/AssetFiles.h"
#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/os/DataFolder.h"
#include "platform/os/Device.h"
#include "platform/os/FileSizeSignal.h"
#include "platform/os/Random.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "platform/store/StoreRetry.h"
#include "platform/ui/UiSystem.h"
#include "scenes/GameAutomation.h"
#include "scenes/GameScenes.h"
#include "scenes/builders/GameDataError.h"
#include "scenes/content/GameContent.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <random>

namespace {

// In a window the frames come no faster than 60 a second where vsync does not hold them back.
constexpr std::chrono::microseconds kShortestWindowFrame{1'000'000 / 60};

// Without a script the headless run is a short demo of the boot and its hand-over to the menus.
constexpr const char* kDemoScript = "wait 6\ndump\nquit\n";

void InstallStore(const std::string& dataDir) {
  if (dataDir.empty()) {
    spdlog::error("No data folder: progress is kept in memory for this run only");
    Prefs::Install(std::make_unique<MemoryKeyValueStore>());
    return;
  }
  Prefs::Install(SqliteKeyValueStore::Open(dataDir + "/prefs.db"));
}

void InstallAnalytics(const std::string& dataDir) {
  if (dataDir.empty()) {
    spdlog::error("No data folder: analytics events are kept in memory for this run only");
    Analytics::Install(nullptr);
    return;
  }
  Analytics::Install(std::make_unique<FileAnalyticsSink>(dataDir + "/" + FileAnalyticsSink::kFileName));
}

// The simulated ad networks as the settings file sets them, with --ads over it.
void ConfigureAdNetworks(Engine& engine, const GameSettings& settings, const AdsOption& option) {
  AdNetworksSettings networks = settings.adNetworks;
  option.ApplyTo(networks);
  AdNetworks::Of(engine).Configure(networks);
}

// The game data, read and checked once for the whole run. Levels with damaged data stay locked, and
// the game plays on; when it cannot start, every problem is logged and the player's message answered.
struct LoadedContent {
  std::shared_ptr<const GameContent> content;
  std::string problem;
};

LoadedContent LoadContent(const AssetFiles& assets) {
  GameContent::LoadResult loaded = GameContent::Load(assets);
  for (const std::string& error : loaded.errors) spdlog::error("{}", error);
  if (!loaded.content) {
    spdlog::error("The game data in '{}' failed {} check(s): the game cannot start", assets.Root().string(),
                  loaded.errors.size());
    return {nullptr, GameDataError::Message(assets, loaded.errors)};
  }
  for (const std::string& fault : loaded.lockedLevels) spdlog::error("{} (the level stays locked)", fault);
  spdlog::info("Game data read from '{}'", assets.Root().string());
  return {std::make_shared<const GameContent>(std::move(*loaded.content)), {}};
}

// In a window the player reads why the game cannot start and quits; any other run ends at once.
AppStart RefuseToStart(RunMode mode, const AssetFiles& assets, const std::string& problem,
                       const std::string& screenshotPath) {
  std::cerr << "animal-race: " << problem << "\n";
  if (mode != RunMode::Window) return AppStart::Ended(2);
  auto game = std::make_unique<GameApp>(mode, screenshotPath, 2);
  GameDataError::Register(game->GetEngine(), problem);
  ScriptRunner none(game->GetAutomation(), {}, "none");
  if (!game->Begin(std::move(none), assets, GameDataError::kSceneName)) return AppStart::Ended(2);
  return {.app = std::move(game), .exitStatus = 2, .shortestFrame = kShortestWindowFrame};
}

}  // namespace

AppStart StartApp(std::vector<std::string> arguments) {
  const std::string programArgument = arguments.empty() ? "" : arguments.front();
  const CommandLineResult parsed =
      ParseCommandLine(std::vector<std::string>(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end()));
  if (!parsed.error.empty()) {
    std::cerr << "animal-race: " << parsed.error << "\n\n" << CommandLineHelp();
    return AppStart::Ended(2);
  }
  const CommandLine& options = parsed.options;
  if (options.help) {
    std::cout << CommandLineHelp();
    return AppStart::Ended(0);
  }

  IgnoreFileSizeSignal();
  const std::string dataDir = ResolveDataFolder(options.dataDir);
  DataFolder::Use(dataDir);
  Device::SetApplication("com.zorvogames.animalrace", "Animal Obstacle Race");
  if (options.offline) Device::SetInternetReachability(NetworkReachability::NotReachable);
  InitLogging(dataDir, options.verbose);
  const std::uint32_t seed = options.seed.value_or(std::random_device{}());
  Random::Seed(seed);
  spdlog::info("Animal Obstacle Race starting: data folder '{}', seed {}", dataDir, seed);
  InstallStore(dataDir);
  InstallAnalytics(dataDir);

  const RunMode mode = options.offscreen ? RunMode::Offscreen : options.headless ? RunMode::Headless : RunMode::Window;
  const AssetFiles assets(options.assetsDir.empty() ? AssetFiles::PackagedRoot(programArgument.c_str())
                                                    : std::filesystem::path(options.assetsDir));
  const LoadedContent loaded = LoadContent(assets);
  if (!loaded.content) return RefuseToStart(mode, assets, loaded.problem, options.screenshotPath);
  const std::shared_ptr<const GameContent>& content = loaded.content;
  if (options.race) {
    if (const auto refusal = RefuseRaceChoice(*options.race, content.get())) {
      spdlog::error("--race refused: {}", *refusal);
      std::cerr << "animal-race: --race: " << *refusal << "\n";
      return AppStart::Ended(2);
    }
    HandOverRaceChoice(*options.race);
  }

  auto game = std::make_unique<GameApp>(mode, options.screenshotPath);
  Engine& engine = game->GetEngine();
  UiSystem::Of(engine).SetScreenSize(glm::vec2(options.windowSize));
  Automation& automation = game->GetAutomation();
  StoreRetry::Of(engine);
  RegisterGameScenes(engine, content, options.remoteConfigUrl);
  ConfigureAdNetworks(engine, content->Settings(), options.ads);
  AddGameAutomation(automation, engine);

  std::string scriptName = "demo";
  // In a window the player plays; a headless run needs a script to end.
  std::string scriptText = mode == RunMode::Window ? "" : options.race ? kRaceDemoScript : kDemoScript;
  if (!options.scriptPath.empty()) {
    FileRead read = ReadWholeFile(options.scriptPath);
    if (!read.Ok()) {
      std::cerr << "animal-race: --script: " << read.reason << "\n";
      return AppStart::Ended(2);
    }
    scriptName = options.scriptPath;
    scriptText = std::move(read.bytes);
  }
  auto script = ParseScript(scriptText, automation.Commands());
  if (const auto* error = std::get_if<ScriptError>(&script)) {
    std::cerr << scriptName << ":" << error->line << ": " << error->message << "\n";
    return AppStart::Ended(2);
  }
  ScriptRunner runner(automation, std::get<std::vector<ScriptLine>>(std::move(script)), scriptName);

  if (!game->Begin(std::move(runner), assets, options.race ? "InGame" : "AdscriptScene")) {
    std::cerr << "animal-race: no window could be opened (see the log); --headless runs without one and "
                 "--offscreen draws without a display\n";
    return AppStart::Ended(1);
  }
  return {.app = std::move(game),
          .exitStatus = 0,
          .shortestFrame = mode == RunMode::Window ? kShortestWindowFrame : std::chrono::microseconds{0}};
}
