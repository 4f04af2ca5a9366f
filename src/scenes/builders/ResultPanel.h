#pragma once
// The race's result panel (ResultPage), opened by the race controller when the race is decided or
// the animal has crashed:
//
//   ResultPanel            ResultPage, a dim cover that keeps presses from the race
//   ├─ PreFailBar          PreLevelFail: the crash view's countdown
//   │  ├─ PreFailTrough, PreFailRing (the radial bar), PreFailCaption
//   │  ├─ ResumeVideoButton   a rewarded video pays a resume (GameController.ResumeClickedWithVideo)
//   │  └─ GiveUpButton        ResultPage.OpenLevelFailPage
//   └─ ResultBody          `rPage`: TitleText, WinPicture (a win only, with RewardCaption/RewardText),
//                          CoinsCaption/CoinsText, RetryButton, NextButton, ResumeButton (`resumeBtn`,
//                          hidden in every outcome); one button shows at a time, in the middle
class Engine;
class ResultPage;
class SceneObject;

class ResultPanel {
public:
  // Inactive under `canvas`. Its loading page is the caller's to give.
  static ResultPage& Build(Engine& engine, SceneObject& canvas);

private:
  static SceneObject& BuildPreFailBar(Engine& engine, SceneObject& panel, ResultPage& page);
  static SceneObject& BuildBody(Engine& engine, SceneObject& panel, ResultPage& page);
};
