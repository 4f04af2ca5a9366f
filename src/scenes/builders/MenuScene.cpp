/*
 * Builds the menu scene by making its parts in dependency order and joining them through the
 * PageHandler. Sound and the 3D stage come first, then the canvas with the pages, and each page is
 * handed the PageHandler it calls to move on. The handler in turn gets a pointer to each page and
 * backdrop. It stays inactive until the last of these is set, since coming on starts the menu.
 */
#include "scenes/builders/MenuScene.h"

#include "menu/CommonClickEvents.h"
#include "menu/PageHandler.h"
#include "menu/Upgrade_AfricanAnimals.h"
#include "menu/Upgrade_FarmingAnimals.h"
#include "menu/Upgrade_ForestAnimals.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Engine.h"
#include "platform/ui/Canvas.h"
#include "race/SoundManager.h"
#include "scenes/builders/MenuSceneLevels.h"
#include "scenes/builders/MenuSceneMainPage.h"
#include "scenes/builders/MenuSceneParts.h"
#include "scenes/builders/MenuSceneSettings.h"
#include "scenes/builders/MenuSceneShowroom.h"
#include "scenes/builders/MenuSceneStage.h"
#include "scenes/content/GameContent.h"
#include "scenes/sounds/MusicClips.h"
#include "scenes/sounds/RaceSoundClips.h"

#include <spdlog/spdlog.h>

#include <string>

namespace {
// One recipe for the three showrooms, which differ in their component class, object name and
// title. Page must be a component with a Family() that names its animal family.
template <class Page>
SceneObject& BuildShowroom(Engine& engine, SceneObject& canvas, const char* name, const char* title,
                           const GameContent& content, SceneObject& animalSpot, PageHandler& pages) {
  SceneObject& page = MenuSceneParts::Page(engine, canvas, name);
  // Added before the contents are built, because the component itself says which family's animals
  // to take from the catalogue.
  Page& showroom = *page.AddComponent<Page>();
  MenuSceneShowroom::Build(engine, page, showroom, title, content.Animals().Of(showroom.Family()), animalSpot, pages);
  return page;
}
}  // namespace

void MenuScene::Register(Engine& engine, std::shared_ptr<const GameContent> content) {
  // The lambda holds its own shared pointer, so the game data lives as long as the registered
  // scene and is there for each later load.
  engine.RegisterScene(kName, kBuildIndex, [content](Engine& sceneEngine) {
    if (!content) {
      spdlog::error("MenuScene refused: the game data failed its checks at start-up (see the errors logged then)");
      return;
    }
    Build(sceneEngine, *content);
  });
}

void MenuScene::Build(Engine& engine, const GameContent& content) {
  // The pages play clicks from the very first opening, so the sound comes first.
  BuildSound(engine);
  // The stage's single animal spot is passed to all three showrooms below, so they share one place
  // for the animal on show.
  const MenuSceneStage::Built stage = MenuSceneStage::Build(engine);

  SceneObject& canvas = *engine.CreateObject("MenuCanvas");
  canvas.AddComponent<Canvas>();
  // Sits on the canvas and not on a page, because both the main page and the settings page wire
  // buttons to it.
  auto& common = *canvas.AddComponent<CommonClickEvents>();

  // Inactive while the pages are built: its creation opens the main menu.
  SceneObject& handlerObject = *engine.CreateObject("PageHandler", nullptr, false);
  // Created before the pages, since their buttons need a reference to it, though its own fields
  // are filled only as each page is finished.
  auto& pages = *handlerObject.AddComponent<PageHandler>();
  pages.menuSet = stage.menuSet;
  pages.upgradeSet = stage.upgradeSet;
  pages.menuPage = &MenuSceneMainPage::Build(engine, canvas, pages, common);
  pages.upgrade_Forest_Page = &BuildShowroom<Upgrade_ForestAnimals>(engine, canvas, "ForestShowroom", "Forest Animals",
                                                                    content, *stage.animalSpot, pages);
  pages.upgrade_African_Page = &BuildShowroom<Upgrade_AfricanAnimals>(
      engine, canvas, "AfricanShowroom", "African Animals", content, *stage.animalSpot, pages);
  pages.upgrade_Farming_Page = &BuildShowroom<Upgrade_FarmingAnimals>(
      engine, canvas, "FarmingShowroom", "Farming Animals", content, *stage.animalSpot, pages);
  pages.levelSelectionPage = &MenuSceneLevels::Build(engine, canvas, pages, content.Levels().Faults());
  pages.settingsPages = &MenuSceneSettings::Build(engine, canvas, pages, common);
  // Any new page or backdrop must be wired above this line, or the handler starts with that field
  // unset.
  handlerObject.SetActive(true);
}

void MenuScene::BuildSound(Engine& engine) {
  // Built inactive: the source reads its settings when it first comes on.
  SceneObject& object = *engine.CreateObject("SoundManager", nullptr, false);
  auto* sounds = object.AddComponent<SoundManager>();
  auto* oneShots = object.AddComponent<AudioSource>();
  // This source is for one-shots and has no clip of its own, so it must not start by itself when
  // the object comes on.
  oneShots->playOnEnable = false;
  sounds->audioSrc = oneShots;
  sounds->buttonClip = RaceSoundClips::ButtonClick();
  sounds->rotatorClip = RaceSoundClips::RotatorWhoosh();
  // The menus' music plays from the scene's start for as long as it lasts; the settings' sound switch
  // silences it with everything else.
  SceneObject& music = *engine.CreateObject("MenuMusic", &object);
  // The music has a source of its own so that its loop and volume leave the one-shots alone. As a
  // child of the inactive object it waits too, and starts only when the parent is switched on with
  // clip, loop and volume already set.
  auto* loop = music.AddComponent<AudioSource>();
  loop->clip = MusicClips::MenuLoop();
  loop->loop = true;
  loop->volume = 0.5f;
  sounds->menuClip = loop->clip;
  object.SetActive(true);
}
