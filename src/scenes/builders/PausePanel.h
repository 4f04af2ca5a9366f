#pragma once
// The race's pause page, shown by the pause button (the race controller's `ShowPausePage`):
//
//   PausePage           RacePause, a dim cover that keeps presses from the race
//   └─ PauseBox         an opaque box over whatever the race showed
//      ├─ PauseTitle    "Paused"
//      ├─ ContinueButton   closes the page; the race goes on
//      └─ HomeButton       gives the race up and goes back to the main menu
class Engine;
class SceneObject;

class PausePanel {
public:
  // Inactive under `canvas`.
  static SceneObject& Build(Engine& engine, SceneObject& canvas);
};
