#pragma once
// The menu scene's page switching: one page at a time (main menu, the three showrooms, the level
// selection, the settings page) in front of one of two backdrops (the menu set with the main menu,
// the showroom stage with a showroom). When the menu scene starts it writes the first-run progress
// keys and opens the main menu. It also holds the run's family choice.
#include "core/AnimalPageType.h"
#include "core/RaceFlags.h"
#include "core/Selection.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class SceneObject;

class PageHandler : public Component {
public:
  static inline Ref<PageHandler> _instance;
  // Run-wide values that outlive the menu scene: the race reads them through their records.
  static inline bool& isGameManager = RaceFlags::isGameManager;
  static inline int& animalTypeIndex = Selection::animalTypeIndex;

  Ref<SceneObject> menuPage;
  Ref<SceneObject> upgrade_Forest_Page;
  Ref<SceneObject> upgrade_African_Page;
  Ref<SceneObject> upgrade_Farming_Page;
  Ref<SceneObject> levelSelectionPage;
  Ref<SceneObject> settingsPages;
  Ref<SceneObject> menuSet;
  Ref<SceneObject> upgradeSet;
  AnimalPageType animalpagetype = AnimalPageType::forest;

  void SetStoredDefaults();
  void Open_Menu();
  void Open_Upgrade_Forest();
  void Open_Upgrade_African();
  void Open_Upgrade_Farming();
  void Open_LevelSelection();
  void Open_Settings();
  void CloseLevelsPage();
  void CloseAllPages();
  void DisableAllAnimals();

  // The scene's start: set the page references before the handler's object first becomes active.
  void OnCreate() override;

private:
  void OpenShowroom(const Ref<SceneObject>& page);
};
