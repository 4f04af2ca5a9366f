#pragma once
// The result panel of the race scene, built by hand: the panel (inactive, as the scene holds it) with
// its body, three buttons, winner's picture, three texts and the pre-fail bar; a loading overlay; a
// race controller whose race build found nothing to build, with a player animal wired in by hand; and
// the two scenes the panel may load, which only record that they were asked for.
#include "race/RaceControllerFixture.h"

#include "menu/PreLevelFail.h"
#include "menu/ResultPage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

class ResultPanelFixture : public RaceControllerFixture {
protected:
  void SetUp() override {
    RaceControllerFixture::SetUp();
    int buildIndex = 1;
    for (const char* scene : {"MenuScene", "InGame"})
      engine.RegisterScene(scene, buildIndex++, [this, scene](Engine&) { loadedScenes.emplace_back(scene); });

    controllerObject = engine.CreateObject("GameController");
    game = controllerObject->AddComponent<GameController>();
    MakeSoundManager();
    RunFrames(1);  // the race build, with no families or levels in the scene

    animalObject = engine.CreateObject("Fox", nullptr, false);
    animal = animalObject->AddComponent<AnimalController>();
    body = animalObject->AddComponent<RigidBody>();
    animal->rgBody = body;
    game->myAnimalController = animal;

    panel = engine.CreateObject("ResultPanel", nullptr, false);
    page = panel->AddComponent<ResultPage>();
    page->rPage = engine.CreateObject("RPage", panel);
    page->nextBtn = engine.CreateObject("NextBtn", panel)->AddComponent<Button>();
    page->retryBtn = engine.CreateObject("RetryBtn", panel)->AddComponent<Button>();
    page->resumeBtn = engine.CreateObject("ResumeBtn", panel)->AddComponent<Button>();
    page->firstImage = engine.CreateObject("FirstImage", panel)->AddComponent<Image>();
    page->titleText = engine.CreateObject("Title", panel)->AddComponent<Text>();
    page->titleText->text = "Title";
    page->totalCoinsText = engine.CreateObject("TotalCoins", panel)->AddComponent<Text>();
    page->levelRewardTxt = engine.CreateObject("LevelReward", panel)->AddComponent<Text>();
    SceneObject* barObject = engine.CreateObject("PreFailBar", panel);
    bar = barObject->AddComponent<Image>();
    bar->type = ImageType::FilledRadial360;
    barObject->AddComponent<PreLevelFail>()->rotateBar = bar;
    page->preFailBar = barObject;
    page->loadingPage = engine.CreateObject("Loading", nullptr, false);
    game->resultPage = panel;
  }

  void OpenPanel() { panel->SetActive(true); }

  // Which of the six parts show, in the order body, next, retry, resume, bar, picture.
  std::vector<bool> ShownParts() const {
    return {page->rPage->ActiveSelf(),
            page->nextBtn->Object().ActiveSelf(),
            page->retryBtn->Object().ActiveSelf(),
            page->resumeBtn->Object().ActiveSelf(),
            page->preFailBar->ActiveSelf(),
            page->firstImage->Object().ActiveSelf()};
  }

  int CountPlayed(const std::string& clip) {
    int count = 0;
    for (const std::string& name : PlayedClips()) count += name == clip;
    return count;
  }

  SceneObject* animalObject = nullptr;
  AnimalController* animal = nullptr;
  RigidBody* body = nullptr;
  SceneObject* panel = nullptr;
  ResultPage* page = nullptr;
  Image* bar = nullptr;
  std::vector<std::string> loadedScenes;
};
