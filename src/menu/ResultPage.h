#pragma once
// The result panel of the race scene. Each time it becomes active it works out how the race ended
// (the player won, the player's animal crashed, or the opponent won), pays and unlocks on a win, and
// offers the way on: next level, back to the menu, or after a crash the pre-fail countdown.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Sequence.h"

class Button;
class CoinCountUp;
class Image;
class SceneObject;
class Text;

class ResultPage : public Component {
public:
  static inline Ref<ResultPage> instance;

  Ref<Button> nextBtn;
  Ref<Button> retryBtn;
  Ref<Button> resumeBtn;
  Ref<SceneObject> preFailBar;
  Ref<SceneObject> rPage;
  Ref<Image> firstImage;
  Ref<Text> titleText;
  Ref<Text> totalCoinsText;
  Ref<Text> levelRewardTxt;
  int levelReward = 0;
  Ref<SceneObject> loadingPage;
  // Counts a win's reward into `totalCoinsText`, if the panel has one.
  Ref<CoinCountUp> coinCounter;

  void NextClick();
  void RetryClick();
  void OpenLevelFailPage();
  void OpenMenuScene();
  // The pause page's way home: the race ends as given up (the level-fail page event; nothing is paid)
  // and the main menu loads behind the loading page.
  void GiveUpToMenu();
  void UpdateCoinText();

  void OnCreate() override;
  void OnActivate() override;

private:
  void ShowWin();
  void ShowCrash();
  void ShowOpponentWon();
  // The parts of the panel an outcome shows; the rest are hidden. `resumeBtn` shows in no outcome.
  struct Parts {
    bool body = false;
    bool next = false;
    bool retry = false;
    bool bar = false;
    bool picture = false;
  };
  void ShowParts(const Parts& shown);
  // Pays the level's reward and raises the family's unlocked-level count.
  void PayAndUnlock();
  Sequence LevelFailSoundNextFrame();
};
