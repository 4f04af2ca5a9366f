#pragma once
// The level selection page: the family's levels as a grid of buttons with lock overlays, shifted
// between two positions by a pair of arrows. An open level starts the race scene after the loading
// overlay has shown for a while.
#include "core/Selection.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>
#include <vector>

class Button;
class SceneObject;
class Text;

class LevelSelection : public Component {
public:
  static inline Ref<LevelSelection> _instance;
  // The level last chosen (from 1). Run-wide: the race starts it and the result page's next button
  // moves it on, after this page's scene is gone.
  static inline int& levelNumber = Selection::levelNumber;

  // Button i is level i + 1; each button's child 1 is its lock overlay.
  std::vector<Ref<Button>> levels;
  Ref<SceneObject> levelsContent;
  Ref<Text> totalCoinText;
  Ref<SceneObject> loading;
  // Per level (entry n - 1), why its data cannot be played, or empty: such a level stays locked
  // whatever the family's count, and a press on it tells the player why.
  std::vector<std::string> levelFaults;

  // The grid's local x in each of its two positions.
  static constexpr float kFirstPositionX = 0.0f;
  static constexpr float kSecondPositionX = -660.0f;
  static constexpr double kRaceLoadDelay = 3.0;

  // What a press on a level with damaged data shows.
  static std::string DamagedLevelToast(int level);

  void CheckLevelImages();
  void SelectLevel(int currentLevel);
  void LoadInGame();
  void NextClicked();
  void PreviousClicked();
  void UpdateCoinText();

  void OnCreate() override;
  void OnActivate() override;

private:
  void ShiftGrid(float x);
};
