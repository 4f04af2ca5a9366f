#include "menu/ResultPage.h"

#include "ads/AdScript.h"
#include "core/CoinSum.h"
#include "core/FamilyCodes.h"
#include "core/GameEnum.h"
#include "core/Selection.h"
#include "menu/CoinCountUp.h"
#include "platform/object/Engine.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/AnimalController.h"
#include "race/GameController.h"
#include "race/SoundManager.h"
#include "race/splineMove.h"

#include <spdlog/spdlog.h>

#include <string>
#include <type_traits>

namespace {
// Every fifth level closes a chapter: the way on leads back to the menu instead of straight on.
constexpr int kLevelsPerChapter = 5;
constexpr double kMenuLoadDelay = 2.0;

template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  if (!part) return;
  if constexpr (std::is_same_v<T, SceneObject>)
    part->SetActive(shown);
  else
    part->Object().SetActive(shown);
}

void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void PlayClick() {
  if (auto* sound = SoundManager::instance.Get())
    sound->PlayButtonClickSound();
  else
    spdlog::debug("ResultPage: no sound manager for the click");
}

void PlayLevelFail() {
  if (auto* sound = SoundManager::instance.Get())
    sound->PlayLevelFailSound();
  else
    spdlog::debug("ResultPage: no sound manager for the level-fail sound");
}

void ShowLoading(const Ref<SceneObject>& loadingPage) {
  if (loadingPage) loadingPage->SetActive(true);
}
}  // namespace

void ResultPage::OnCreate() { instance = this; }

void ResultPage::OnActivate() {
  GameController* race = GameController::instance.Get();
  if (!race) spdlog::warn("ResultPage: no race controller, only the opponent's win can be shown");
  AnimalController* animal = race ? race->myAnimalController.Get() : nullptr;
  const int coinsBefore = Prefs::GetInt(GameEnum::totalCoins);
  const bool won = race && race->isLevelComplete && splineMove::playerWin && !splineMove::aiWin;
  if (won)
    ShowWin();
  else if (animal && animal->animalDead)
    ShowCrash();
  else if (splineMove::aiWin)
    ShowOpponentWon();
  UpdateCoinText();
  if (CoinCountUp* counter = coinCounter.Get(); counter && won)
    counter->CountUp(coinsBefore, Prefs::GetInt(GameEnum::totalCoins));
}

void ResultPage::ShowWin() {
  SetText(titleText, "You Won");
  // The win's jingle, over the finish line's whistle that has died away by now.
  if (auto* sound = SoundManager::instance.Get()) sound->PlayLevelCompleteSound();
  ShowParts({.body = true, .next = true, .picture = true});
  PayAndUnlock();
  if (auto* ads = AdScript::_instance.Get())
    ads->RunActions(AdScript::myPage::levelComplete, GameController::instance->currentLevelNumber);
}

void ResultPage::PayAndUnlock() {
  const GameController& race = *GameController::instance.Get();
  const int level = race.currentLevelNumber;
  if (level >= 1 && level <= static_cast<int>(race.levelRewards.size())) {
    levelReward = race.levelRewards[level - 1];
  } else {
    // The scene is meant to carry one reward per level; a missing one pays nothing rather than
    // reading past the table.
    spdlog::error("ResultPage: no reward for level {} ({} rewards in the scene)", level, race.levelRewards.size());
    levelReward = 0;
  }
  SetText(levelRewardTxt, std::to_string(levelReward));

  // Unlocked and paid together: a kill in between would leave the next level open and its reward unpaid.
  const Prefs::Transaction win;
  const std::string& levelKey = FamilyCodes::LevelKey(race.animaltype);
  const int unlocked = Prefs::GetInt(levelKey);
  if (level >= unlocked) Prefs::SetInt(levelKey, unlocked + 1);

  Prefs::SetInt(GameEnum::totalCoins, CoinSum(Prefs::GetInt(GameEnum::totalCoins), levelReward, "ResultPage"));
}

void ResultPage::ShowCrash() {
  SetText(titleText, "Crashed....");
  ShowParts({.retry = true, .bar = true});
}

void ResultPage::ShowOpponentWon() {
  SetText(titleText, "Opponent Won.. You loose");
  ShowParts({.body = true, .retry = true});
  GameController* race = GameController::instance.Get();
  if (!race) return;
  // With the opponent's win set the race control no longer halts the animal; the kinematic body is
  // what keeps physics from moving it on.
  race->StopAnimal();
  if (AnimalController* animal = race->myAnimalController.Get(); animal && animal->rgBody)
    animal->rgBody->isKinematic = true;
  else
    spdlog::warn("ResultPage: the player's animal has no physics body to hold");
  if (auto* ads = AdScript::_instance.Get()) ads->RunActions(AdScript::myPage::levelFail, race->currentLevelNumber);
}

void ResultPage::ShowParts(const Parts& shown) {
  SetShown(rPage, shown.body);
  SetShown(nextBtn, shown.next);
  SetShown(retryBtn, shown.retry);
  SetShown(resumeBtn, false);
  SetShown(preFailBar, shown.bar);
  SetShown(firstImage, shown.picture);
}

void ResultPage::OpenLevelFailPage() {
  PlayClick();
  SetText(titleText, "You gave up.!");
  ShowParts({.body = true, .retry = true});
  StartSequence(LevelFailSoundNextFrame());
  const GameController* race = GameController::instance.Get();
  if (auto* ads = AdScript::_instance.Get(); ads && race)
    ads->RunActions(AdScript::myPage::levelFail, race->currentLevelNumber);
}

Sequence ResultPage::LevelFailSoundNextFrame() {
  // The click of the give-up button sounds first, alone, for one frame.
  co_await NextFrame();
  PlayLevelFail();
}

void ResultPage::NextClick() {
  PlayClick();
  ShowLoading(loadingPage);
  const GameController* race = GameController::instance.Get();
  // The last level leads back to the menu too, whatever its number: there is no level after it.
  const bool lastLevel = race && Selection::levelNumber >= static_cast<int>(race->allLevels.size());
  // A next level whose data is damaged cannot be raced: the level selection says why.
  const bool nextDamaged = race && !lastLevel && Selection::levelNumber >= 1 &&
                           Selection::levelNumber < static_cast<int>(race->levelFaults.size()) &&
                           !race->levelFaults[static_cast<std::size_t>(Selection::levelNumber)].empty();
  if (Selection::levelNumber % kLevelsPerChapter == 0 || lastLevel || nextDamaged) {
    CallLater(&ResultPage::OpenMenuScene, kMenuLoadDelay);
    return;
  }
  ++Selection::levelNumber;
  GetEngine().LoadScene("InGame");
}

void ResultPage::RetryClick() {
  PlayClick();
  ShowLoading(loadingPage);
  CallLater(&ResultPage::OpenMenuScene, kMenuLoadDelay);
}

void ResultPage::OpenMenuScene() { GetEngine().LoadScene("MenuScene"); }

void ResultPage::GiveUpToMenu() {
  PlayClick();
  const GameController* race = GameController::instance.Get();
  if (auto* ads = AdScript::_instance.Get(); ads && race)
    ads->RunActions(AdScript::myPage::levelFail, race->currentLevelNumber);
  ShowLoading(loadingPage);
  // At once: the race stands paused until its scene goes, and the time scale comes back with the pause
  // page as it goes.
  OpenMenuScene();
}

void ResultPage::UpdateCoinText() { SetText(totalCoinsText, std::to_string(Prefs::GetInt(GameEnum::totalCoins))); }
