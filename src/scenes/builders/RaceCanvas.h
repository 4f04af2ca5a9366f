#pragma once
// The race's screen (the race controller's `canvusObj`), drawn over the track:
//
//   RaceCanvas             Canvas
//   ├─ RaceControl         the whole screen behind everything else: hold to run, let go to stop
//   ├─ OpponentTag, PlayerTag   "RIVAL" and "YOU" over the animals (see RaceTags.h)
//   ├─ HelpImage           how to play, until the first run (hidden by the path follower)
//   ├─ HudPlate            a dim plate under the level number and the progress bars
//   ├─ LevelNumberText     "Lvl No  : N"
//   ├─ PlayerProgress, OpponentProgress   the progress bars with their captions
//   ├─ PauseButton         the race controller's ShowPausePage
//   ├─ WaterButton         the race controller's DisableWater
//   ├─ CountDownPanel      the start countdown with CountDownText
//   ├─ PausePage           see PausePanel.h
//   ├─ ResultPanel         see ResultPanel.h
//   └─ LoadingPage         over everything while the next scene loads
//
// Everything but the buttons and the pages lets presses through to the race control.
class Engine;
class RaceTracker;
class ResultPage;
class SceneObject;
class Text;

class RaceCanvas {
public:
  struct Built {
    SceneObject* canvas;
    SceneObject* countDownPanel;
    Text* countDownText;
    Text* levelNumberText;
    SceneObject* helpImage;
    RaceTracker* playerTracker;
    RaceTracker* opponentTracker;
    SceneObject* pausePage;
    ResultPage* resultPage;
  };

  static Built Build(Engine& engine);

private:
  static SceneObject& BuildHelp(Engine& engine, SceneObject& canvas);
};
