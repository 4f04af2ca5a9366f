#pragma once
// The real race scene, built in process from the game's own data files by the scene builder, with the
// program's automation (UI and race commands) to drive it by script. Every run-wide value the race
// reads or writes starts fresh, with the first-run progress keys in an in-memory store.
#include "support/EngineFixture.h"
#include "support/RunState.h"

#include "core/RaceFlags.h"
#include "core/Selection.h"
#include "core/StoredDefaults.h"
#include "platform/automation/Automation.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/os/Random.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiAutomation.h"
#include "race/GameController.h"
#include "race/RaceAutomation.h"
#include "race/splineMove.h"
#include "scenes/GameScenes.h"
#include "scenes/content/GameContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

class InGameSceneFixture : public EngineFixture {
protected:
  static constexpr std::uint32_t kSeed = 7;

  // Read once for every test: the files do not change under them.
  static std::shared_ptr<const GameContent> Content() {
    static const std::shared_ptr<const GameContent> content = [] {
      GameContent::LoadResult loaded = GameContent::Load(AssetFiles(std::filesystem::path(AR_SOURCE_DIR) / "assets"));
      for (const std::string& error : loaded.errors) ADD_FAILURE() << error;
      return loaded.content ? std::make_shared<const GameContent>(std::move(*loaded.content)) : nullptr;
    }();
    return content;
  }

  void SetUp() override {
    ResetRunState();
    Prefs::Install(std::make_unique<MemoryKeyValueStore>());
    SetStoredDefaults();
    Random::Seed(kSeed);
    ASSERT_TRUE(Content()) << "expected the game data to pass its checks";
    RegisterGameScenes(engine, Content());
    AddUiAutomation(automation, engine);
    AddRaceAutomation(automation, engine);
  }
  void TearDown() override {
    ResetRunState();
    Prefs::Install(nullptr);
  }

  // The race scene with this choice, as `--race` starts it.
  void OpenRace(AnimalType family, int animal, int level) {
    Selection::animalTypeIndex = static_cast<int>(family) + 1;
    Selection::animalIndex = animal - 1;
    Selection::levelNumber = level;
    engine.OpenFirstScene("InGame");
  }

  // Runs the script to its end; the failure, if any, is in `failure`. Returns the exit status.
  int Run(const std::string& text) {
    auto parsed = ParseScript(text, automation.Commands());
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
      ADD_FAILURE() << "script line " << error->line << ": " << error->message;
      return -1;
    }
    ScriptRunner runner(automation, std::get<std::vector<ScriptLine>>(std::move(parsed)), "test");
    while (runner.Advance() && !engine.QuitRequested()) engine.RunFrame(kHeadlessFrameTicks);
    failure = runner.FailureMessage();
    return runner.ExitStatus();
  }

  nlohmann::json Race() const { return automation.Dump()["race"]; }

  std::ostringstream out;
  Automation automation{engine, out};
  std::string failure;
};
