/*
 * Builds the scene in SetUp by creating objects in the engine and wiring them into the page
 * handler's fields, then leaves it dormant so that a test can still change state before StartMenu.
 * Tests act through the page pointers kept here and observe the result in active flags, texts,
 * played clips and raceLoads. The builders depend on each other's results: `pages` and its
 * upgradeSet have to exist before the pages and animals are built. TearDown clears the run-wide
 * state again, since it outlives a single fixture.
 */
#pragma once
// A hand-built menu scene: the page handler (inactive until `StartMenu`) with the main menu and its
// family chooser, the three showroom pages (three forest, three african and two farming animals on
// a stage), a level selection of four levels, the settings page, both backdrops, a main camera and a
// sound manager whose clips the recording audio device names. "InGame" only records that it was
// asked for. Every run-wide value the menus read or write starts fresh, on an empty store.
#include "support/EngineFixture.h"
#include "support/RunState.h"

#include "core/RaceFlags.h"
#include "core/Selection.h"
#include "menu/LevelSelection.h"
#include "menu/MenuPage.h"
#include "menu/PageHandler.h"
#include "menu/SettingsHCT.h"
#include "menu/StageCamera.h"
#include "menu/Upgrade_AfricanAnimals.h"
#include "menu/Upgrade_FarmingAnimals.h"
#include "menu/Upgrade_ForestAnimals.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/Synth.h"
#include "platform/render/Camera.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/GameController.h"
#include "race/SoundManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class MenuFixture : public EngineFixture {
protected:
  // Both the camera's position and its home position, so the camera starts at rest.
  static constexpr glm::vec3 kCameraStart{0.0f, 1.5f, -10.0f};
  // Expected lock lists and level arrays in the tests are written out for four levels and have to
  // change with this.
  static constexpr int kLevels = 4;

  void SetUp() override {
    // Selections and level numbers are static, so a value left by an earlier test would otherwise
    // carry over. This and the empty store come before any component is created, so none can meet
    // old values.
    ResetRunState();
    Prefs::Install(std::make_unique<MemoryKeyValueStore>());
    engine.RegisterScene("InGame", 2, [this](Engine&) { ++raceLoads; });

    MakeSoundManager();
    SceneObject* camera = engine.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->SetPosition(kCameraStart);
    camera->AddComponent<Camera>();
    camera->AddComponent<StageCamera>()->homePosition = kCameraStart;

    // Created inactive, so that every page is wired in before StartMenu activates it.
    handlerObject = engine.CreateObject("PageHandler", nullptr, false);
    pages = handlerObject->AddComponent<PageHandler>();
    pages->menuSet = engine.CreateObject("MenuSet", nullptr, false);
    // Needed before the showrooms are built, as BuildShowroom parents their animals to it.
    pages->upgradeSet = engine.CreateObject("UpgradeSet", nullptr, false);
    BuildMainMenu();
    forest = BuildShowroom<Upgrade_ForestAnimals>("Forest", {"DEER", "RABBIT", "MOOSE"}, {0, 300, 600});
    african = BuildShowroom<Upgrade_AfricanAnimals>("African", {"ZEBRA", "LION", "GIRAFFE"}, {0, 400, 800});
    farming = BuildShowroom<Upgrade_FarmingAnimals>("Farming", {"COW", "PIG"}, {0, 300});
    pages->upgrade_Forest_Page = &forest->Object();
    pages->upgrade_African_Page = &african->Object();
    pages->upgrade_Farming_Page = &farming->Object();
    BuildLevelSelection();
    BuildSettings();
  }
  void TearDown() override {
    ResetRunState();
    // Takes the store away, so no stored coin or level count reaches the next test.
    Prefs::Install(nullptr);
  }

  // The menu scene's start: the page handler is created.
  void StartMenu() { handlerObject->SetActive(true); }

  // Needs `pages`, as its last step hands the page over. The family chooser starts hidden, so a
  // test sees it only after OpenAnimalTypes.
  void BuildMainMenu() {
    SceneObject* page = engine.CreateObject("MainMenuPage", nullptr, false);
    menu = page->AddComponent<MenuPage>();
    menu->coinsText = engine.CreateObject("MenuCoinsText", page)->AddComponent<Text>();
    menu->animalTypes = engine.CreateObject("AnimalTypes", page, false);
    pages->menuPage = page;
  }

  // Serves all three families, whose page types share these field names. Animals and prices are
  // matched by index, so both lists need the same length: {"DEER", "RABBIT", "MOOSE"} with {0,
  // 300, 600} prices RABBIT at 300.
  template <class Page>
  Page* BuildShowroom(const std::string& family, const std::vector<std::string>& animals, std::vector<int> prices) {
    SceneObject* object = engine.CreateObject(family + "Showroom", nullptr, false);
    auto* page = object->AddComponent<Page>();
    for (const std::string& name : animals)
      page->animalArray.emplace_back(engine.CreateObject(name, pages->upgradeSet.Get(), false));
    // `prices` was passed by value, so it can be moved from here.
    page->animalCostArray = std::move(prices);
    page->nextBtn = MakeButton("Next", object);
    page->previousBtn = MakeButton("Previous", object);
    page->selectBtn = MakeButton("Select", object);
    page->buyBtn = MakeButton("Buy", object);
    page->priceText = engine.CreateObject("Price", object)->AddComponent<Text>();
    page->totalCoinsText = engine.CreateObject("Coins", object)->AddComponent<Text>();
    return page;
  }

  // Adds the buttons in level order, so level n sits at index n - 1 of `levels`.
  void BuildLevelSelection() {
    SceneObject* page = engine.CreateObject("LevelSelectionPage", nullptr, false);
    levels = page->AddComponent<LevelSelection>();
    levels->levelsContent = engine.CreateObject("LevelsContent", page);
    for (int level = 1; level <= kLevels; ++level) {
      Button* button = MakeButton("Level" + std::to_string(level), levels->levelsContent.Get());
      // The order of these two children matters: the label becomes child 0 and the lock child 1,
      // where the tests look for it. The lock starts hidden, so one that shows has been put there
      // by the page.
      engine.CreateObject("Label", &button->Object());
      engine.CreateObject("Lock", &button->Object(), false);
      levels->levels.emplace_back(button);
    }
    levels->totalCoinText = engine.CreateObject("LevelsCoins", page)->AddComponent<Text>();
    levels->loading = engine.CreateObject("Loading", page, false);
    pages->levelSelectionPage = page;
  }

  void BuildSettings() {
    SceneObject* page = engine.CreateObject("SettingsPage", nullptr, false);
    settings = page->AddComponent<SettingsHCT>();
    settings->soundBtn = engine.CreateObject("SoundButton", page)->AddComponent<Image>();
    // Two separate blank sprites: they differ only by pointer, which is enough to tell which one
    // the button shows.
    settings->soundOn = std::make_shared<Sprite>();
    settings->soundOff = std::make_shared<Sprite>();
    settings->rateBtn = MakeButton("Rate", page);
    settings->coinsText = engine.CreateObject("SettingsCoins", page)->AddComponent<Text>();
    pages->settingsPages = page;
  }

  Button* MakeButton(const std::string& name, SceneObject* parent) {
    return engine.CreateObject(name, parent)->AddComponent<Button>();
  }

  // Stays inactive until the source and clips are in place, so it does not come up half wired.
  // Turning playOnEnable off before activation keeps the source from playing by itself and adding
  // to the log.
  void MakeSoundManager() {
    SceneObject* object = engine.CreateObject("SoundManager", nullptr, false);
    auto* sound = object->AddComponent<SoundManager>();
    auto* source = object->AddComponent<AudioSource>();
    source->playOnEnable = false;
    sound->audioSrc = source;
    sound->buttonClip = NamedTone("click");
    sound->rotatorClip = NamedTone("rotate");
    object->SetActive(true);
  }

  // The name is what Played compares, so it is set before the clip becomes const. The tone itself
  // is the same for each clip.
  static AudioClipPtr NamedTone(const std::string& name) {
    AudioClip clip = Synth::Tone(440.0, 0.05);
    clip.SetName(name);
    return std::make_shared<const AudioClip>(std::move(clip));
  }

  // Counts over the device's whole log, so a test that wants the effect of one action compares the
  // counts before and after it. The cast to a reference throws if the engine runs on another audio
  // device, rather than returning a false zero.
  int Played(const std::string& clip) {
    const auto& played = dynamic_cast<NullAudioDevice&>(engine.Facility<AudioSystem>().Device()).Played();
    return static_cast<int>(
        std::count_if(played.begin(), played.end(), [&](const PlayedSound& sound) { return sound.clip == clip; }));
  }

  // The animals of a page that show, by name.
  static std::vector<std::string> ShownAnimals(const AnimalShowroom& page) {
    // Names come out in the order of animalArray, and only an animal's own active flag counts, not
    // that of the stage above it.
    std::vector<std::string> shown;
    for (const Ref<SceneObject>& animal : page.animalArray)
      if (animal->ActiveSelf()) shown.push_back(animal->name);
    return shown;
  }

  // Reads the object's own flag, so a button can count as shown while its page is hidden.
  static bool Shown(const Ref<Button>& button) { return button->Object().ActiveSelf(); }
  static bool Shown(const Ref<SceneObject>& object) { return object->ActiveSelf(); }

  // Plain pointers to what SetUp created in the engine; they are null until it has run.
  SceneObject* handlerObject = nullptr;
  PageHandler* pages = nullptr;
  MenuPage* menu = nullptr;
  Upgrade_ForestAnimals* forest = nullptr;
  Upgrade_AfricanAnimals* african = nullptr;
  Upgrade_FarmingAnimals* farming = nullptr;
  LevelSelection* levels = nullptr;
  SettingsHCT* settings = nullptr;
  // Starts at zero for each test, because the test framework makes a new fixture object every
  // time.
  int raceLoads = 0;
};
