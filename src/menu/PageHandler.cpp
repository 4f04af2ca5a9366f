/*
 * Switches pages by closing everything and then showing the wanted page with its backdrop, so an
 * opener need not know what was open before. The scene's start takes the same path through
 * Open_Menu.
 */
#include "menu/PageHandler.h"

#include "core/StoredDefaults.h"
#include "menu/MenuUi.h"
#include "menu/ShowroomPages.h"
#include "race/GameController.h"

void PageHandler::OnCreate() {
  GameController::cameFromMenu = true;
  // The defaults must be stored before the menu opens, because the menu page reads the coin
  // balance as it activates.
  SetStoredDefaults();
  _instance = this;
  Open_Menu();
}

// The leading `::` picks the free function; without it the method would call itself without end.
void PageHandler::SetStoredDefaults() { ::SetStoredDefaults(); }

void PageHandler::Open_Menu() {
  CloseAllPages();
  MenuUi::Show(menuPage, true);
  MenuUi::Show(menuSet, true);
  MenuUi::PlayClick("PageHandler");
}

void PageHandler::OpenShowroom(const Ref<SceneObject>& page) {
  CloseAllPages();
  // Animals are hidden before the page is shown, so one that the page turns on while activating
  // stays visible.
  DisableAllAnimals();
  MenuUi::Show(page, true);
  MenuUi::Show(upgradeSet, true);
  MenuUi::PlayClick("PageHandler");
}

void PageHandler::Open_Upgrade_Forest() { OpenShowroom(upgrade_Forest_Page); }

void PageHandler::Open_Upgrade_African() { OpenShowroom(upgrade_African_Page); }

void PageHandler::Open_Upgrade_Farming() { OpenShowroom(upgrade_Farming_Page); }

void PageHandler::Open_LevelSelection() {
  CloseAllPages();
  MenuUi::Show(levelSelectionPage, true);
  MenuUi::PlayClick("PageHandler");
}

void PageHandler::Open_Settings() {
  MenuUi::PlayClick("PageHandler");
  CloseAllPages();
  MenuUi::Show(settingsPages, true);
}

// The Open_Upgrade methods do not set `animalpagetype`, so the way back depends on it having been
// set to the right family beforehand.
void PageHandler::CloseLevelsPage() {
  switch (animalpagetype) {
    case AnimalPageType::forest: Open_Upgrade_Forest(); break;
    case AnimalPageType::african: Open_Upgrade_African(); break;
    case AnimalPageType::farming: Open_Upgrade_Farming(); break;
  }
}

void PageHandler::CloseAllPages() {
  for (const Ref<SceneObject>* part : {&upgrade_Forest_Page, &upgrade_Farming_Page, &upgrade_African_Page,
                                       &levelSelectionPage, &menuPage, &settingsPages, &menuSet, &upgradeSet})
    MenuUi::Show(*part, false);
}

void PageHandler::DisableAllAnimals() {
  for (AnimalShowroom* page : ShowroomPages::Existing())
    for (const Ref<SceneObject>& animal : page->animalArray) MenuUi::Show(animal, false);
}
