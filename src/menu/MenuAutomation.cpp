/*
 * Gives automation scripts a JSON picture of the menu: the open page, camera, family chooser,
 * showroom, level locks and current selection. The section is registered as a callback that starts
 * from the current page handler and reads the live pages whenever it runs, so nothing is cached
 * between dumps. Absent parts do not stop a dump; they come out as null, "none", false or an empty
 * list.
 */
#include "menu/MenuAutomation.h"

#include "core/Selection.h"
#include "menu/AnimalShowroom.h"
#include "menu/LevelSelection.h"
#include "menu/MenuPage.h"
#include "menu/PageHandler.h"
#include "platform/automation/Automation.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "scenes/content/AnimalCatalog.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

bool Shown(const Ref<SceneObject>& part) { return part && part->ActiveSelf(); }

// For a component, the active flag is read from the object that carries it.
template <class T>
bool Shown(const Ref<T>& part) {
  return part && part->Object().ActiveSelf();
}

std::string OpenPage(const PageHandler& pages) {
  // The order matters if several pages are active at once: the first one listed gives the name.
  const std::pair<const Ref<SceneObject>*, const char*> named[] = {{&pages.menuPage, "menu"},
                                                                   {&pages.upgrade_Forest_Page, "forest"},
                                                                   {&pages.upgrade_African_Page, "african"},
                                                                   {&pages.upgrade_Farming_Page, "farming"},
                                                                   {&pages.levelSelectionPage, "levelSelection"},
                                                                   {&pages.settingsPages, "settings"}};
  for (const auto& [page, name] : named)
    if (Shown(*page)) return name;
  return "none";
}

bool ChooserOpen(const PageHandler& pages) {
  const MenuPage* menu = pages.menuPage ? pages.menuPage->GetComponent<MenuPage>() : nullptr;
  // Both flags are needed: a popup still active under a hidden menu page does not count as open.
  return menu && Shown(pages.menuPage) && Shown(menu->animalTypes);
}

nlohmann::json ShowroomSection(const PageHandler& pages) {
  for (const Ref<SceneObject>* page :
       {&pages.upgrade_Forest_Page, &pages.upgrade_African_Page, &pages.upgrade_Farming_Page}) {
    if (!Shown(*page)) continue;
    const AnimalShowroom* showroom = (*page)->GetComponent<AnimalShowroom>();
    // The search ends at the first shown page, even when that page carries no showroom component.
    if (!showroom) return nullptr;
    const int index = showroom->animalIndex;
    // An index outside the array is still reported as it stands, but its animal becomes null:
    // index 4 in an array of 4 reads no element.
    const bool inRange = index >= 0 && index < static_cast<int>(showroom->animalArray.size());
    const SceneObject* animal = inRange ? showroom->animalArray[static_cast<std::size_t>(index)].Get() : nullptr;
    const char* button = Shown(showroom->selectBtn) ? "select" : Shown(showroom->buyBtn) ? "buy" : "none";
    return {{"family", AnimalCatalog::FamilyKey(showroom->Family())},
            {"animalIndex", index},
            {"animal", animal ? nlohmann::json(animal->name) : nlohmann::json(nullptr)},
            {"button", button},
            {"price", showroom->animalCost}};
  }
  return nullptr;
}

nlohmann::json LevelsSection(const PageHandler& pages) {
  nlohmann::json levels = nlohmann::json::array();
  const LevelSelection* selection =
      pages.levelSelectionPage ? pages.levelSelectionPage->GetComponent<LevelSelection>() : nullptr;
  if (!selection) return levels;
  int number = 1;
  for (const Ref<Button>& level : selection->levels) {
    // The overlay is child 1, so at least two children are needed before it is fetched. A button
    // without one is reported as not locked.
    const SceneObject* lock = level && level->Object().ChildCount() > 1 ? level->Object().Child(1) : nullptr;
    // The number advances for empty button references too, so each entry keeps the level of its
    // place in the grid.
    levels.push_back({{"level", number++}, {"locked", lock && lock->ActiveSelf()}});
  }
  return levels;
}

// Where the stage camera stands, to the millimetre: a close-up, or its home.
nlohmann::json CameraPosition(const Engine& engine) {
  const Camera* camera = Camera::Main(engine);
  if (!camera) return nullptr;
  nlohmann::json position = nlohmann::json::array();
  // Scaling before rounding keeps three decimals: 1.23456 becomes 1234.56, then 1235, then 1.235.
  // This hides tiny differences between dumps.
  for (int axis = 0; axis < 3; ++axis)
    position.push_back(std::round(static_cast<double>(camera->Object().Position()[axis]) * 1000.0) / 1000.0);
  return position;
}

nlohmann::json MenuSection(const Engine& engine) {
  const PageHandler* pages = PageHandler::_instance.Get();
  if (!pages) return nullptr;
  return {{"page", OpenPage(*pages)},
          {"camera", CameraPosition(engine)},
          {"chooser", ChooserOpen(*pages)},
          {"showroom", ShowroomSection(*pages)},
          {"levels", LevelsSection(*pages)},
          {"selection",
           {{"animalTypeIndex", Selection::animalTypeIndex},
            {"animalIndex", Selection::animalIndex},
            {"levelNumber", Selection::levelNumber}}}};
}

}  // namespace

void AddMenuAutomation(Automation& automation, Engine& engine) {
  // The callback holds the engine by reference, so the engine must outlive every dump that runs
  // it.
  automation.AddDumpSection("menu", [&engine] { return MenuSection(engine); });
}
