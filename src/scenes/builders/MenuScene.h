#pragma once
// The menu scene "MenuScene" (build position 1), built in code from the game data:
//
//   SoundManager        the click and the showroom's turn sound
//   Main Camera, Directional Light, MenuSet, UpgradeSet   (MenuSceneStage.h)
//   MenuCanvas          CommonClickEvents; the pages, one shown at a time:
//      MainMenuPage                                  (MenuSceneMainPage.h)
//      ForestShowroom, AfricanShowroom, FarmingShowroom   (MenuSceneShowroom.h)
//      LevelSelectionPage                            (MenuSceneLevels.h)
//      SettingsPage                                  (MenuSceneSettings.h)
//   PageHandler         every page and backdrop wired; made active last, when it writes the first-run
//                       progress keys and opens the main menu
#include <memory>

class Engine;
class GameContent;

class MenuScene {
public:
  static constexpr const char* kName = "MenuScene";
  static constexpr int kBuildIndex = 1;

  // Without content (the data failed its checks) the scene builds nothing and says so.
  static void Register(Engine& engine, std::shared_ptr<const GameContent> content);
  static void Build(Engine& engine, const GameContent& content);

private:
  static void BuildSound(Engine& engine);
};
