#include "scenes/builders/InGameScene.h"

#include "core/FamilyCodes.h"
#include "core/Selection.h"
#include "menu/ResultPage.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Engine.h"
#include "platform/render/DirectionalLight.h"
#include "platform/ui/Text.h"
#include "race/GameController.h"
#include "race/OpponentStandAside.h"
#include "race/RaceTracker.h"
#include "scenes/builders/RaceCameraRig.h"
#include "scenes/builders/RaceCanvas.h"
#include "scenes/builders/RaceParticles.h"
#include "scenes/builders/RaceSound.h"
#include "scenes/content/GameContent.h"
#include "scenes/models/AnimalFactory.h"
#include "scenes/models/LevelFactory.h"

#include <spdlog/spdlog.h>

#include <string>
#include <vector>

namespace {

void BuildLight(Engine& engine) {
  SceneObject& sun = *engine.CreateObject("Directional Light");
  // From behind the start, high and a little from the right: the animals' faces toward the finish
  // catch the light and the obstacles cast their shade onto the track.
  sun.SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
  sun.AddComponent<DirectionalLight>();
}

void BuildAnimals(Engine& engine, const AnimalCatalog& animals, GameController& race) {
  SceneObject& parent = *engine.CreateObject("Animals");
  for (AnimalType family : FamilyCodes::families)
    for (const AnimalEntry& entry : animals.Of(family).animals) {
      SceneObject& animal = AnimalFactory::Build(engine, entry, &parent);
      animal.AddComponent<OpponentStandAside>();
      race.FamilyArray(family).emplace_back(&animal);
    }
  race.aiAnimalsParentObj = engine.CreateObject("OpponentAnimals");
}

// The choice the race runs when it does not come from the menus: the one `Selection` holds.
void PlaceChoice(GameController& race) {
  race.animaltype = FamilyCodes::FromAnimalTypeIndex(Selection::animalTypeIndex).value_or(AnimalType::forestAnimals);
  race.currentAnimalIndex = Selection::animalIndex + 1;
  race.currentLevelNumber = Selection::levelNumber;
  if (race.levelNumberText) race.levelNumberText->text = GameController::LevelLabel(race.currentLevelNumber);
}

// Every level object exists from the start, but only the level the race will run is filled now: the
// other 19 would be thousands of inactive objects that every search of the scene walks past. The
// controller fills another level if its choice changes before the race starts.
void BuildLevels(Engine& engine, const LevelCatalog& levels, GameController& race) {
  SceneObject& parent = *engine.CreateObject("Levels");
  const int count = static_cast<int>(levels.Levels().size());
  for (int number = 1; number <= count; ++number)
    race.allLevels.emplace_back(LevelFactory::BuildShell(engine, number, &parent));
  race.levelRewards = levels.LevelRewards();
  race.levelFaults = levels.Faults();
  race.buildLevel = [recipes = levels.Levels(), faults = levels.Faults(), shells = race.allLevels,
                     built = std::vector<bool>(static_cast<std::size_t>(count))](int number) mutable {
    const auto entry = static_cast<std::size_t>(number - 1);
    SceneObject* level = shells[entry].Get();
    if (built[entry] || !level) return;
    built[entry] = true;
    if (!faults[entry].empty()) {
      spdlog::error("InGame: level {} is not built, its data is damaged: {}", number, faults[entry]);
      return;
    }
    LevelFactory::BuildContent(*level, recipes[entry], number);
  };
  // Each level brings its own water and scenery; the controller shows and toggles those of the level
  // it will run.
  const int number = race.currentLevelNumber;
  if (number < 1 || number > count) {
    spdlog::error("InGame: no level {} for the race ({} levels)", number, count);
    return;
  }
  race.buildLevel(number);
  SceneObject& chosen = *race.allLevels[static_cast<std::size_t>(number - 1)];
  race.water = chosen.FindChild("Water");
  race.theme = chosen.FindChild("Theme");
}

void WireCanvas(const RaceCanvas::Built& canvas, GameController& race) {
  race.canvusObj = canvas.canvas;
  race.countDownImage = canvas.countDownPanel;
  race.countDownTxt = canvas.countDownText;
  race.levelNumberText = canvas.levelNumberText;
  race.helpImg = canvas.helpImage;
  race.playerRaceTracker = canvas.playerTracker;
  race.aiRaceTracker = canvas.opponentTracker;
  race.pausePage = canvas.pausePage;
  race.resultPage = &canvas.resultPage->Object();
}

}  // namespace

void InGameScene::Register(Engine& engine, std::shared_ptr<const GameContent> content) {
  engine.RegisterScene(kName, kBuildIndex, [content](Engine& sceneEngine) {
    if (!content) {
      spdlog::error("InGame refused: the game data failed its checks at start-up (see the errors logged then)");
      return;
    }
    Build(sceneEngine, *content);
  });
}

void InGameScene::Build(Engine& engine, const GameContent& content) {
  BuildLight(engine);
  RaceCameraRig::Build(engine);
  const RaceSound::Built sound = RaceSound::Build(engine);

  // Inactive until everything it refers to exists: it takes its first steps when it comes on.
  SceneObject& controllerObject = *engine.CreateObject("GameController", nullptr, false);
  GameController& race = *controllerObject.AddComponent<GameController>();
  race.playerAudioSrc = sound.playerCall;
  race.aiAudioSrc = sound.opponentCall;

  WireCanvas(RaceCanvas::Build(engine), race);
  PlaceChoice(race);
  BuildAnimals(engine, content.Animals(), race);
  BuildLevels(engine, content.Levels(), race);
  race.hitParticle = &RaceParticles::BuildHitTemplate(engine);
  race.winParticles = &RaceParticles::BuildWinConfetti(engine);
  controllerObject.SetActive(true);
}
