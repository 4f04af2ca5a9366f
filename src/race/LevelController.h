#pragma once
// The controller of one level object: names the level's two paths (the player's and the opponent's),
// sets the opponent's speed, and pauses the opponent at random moments for the whole race.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class SceneObject;

class LevelController : public Component {
public:
  static inline Ref<LevelController> instance;

  // Each carries the path container of its path.
  Ref<SceneObject> pathManager;
  Ref<SceneObject> ai_pathManager;
  float aiSpeed = 20.0f;
  bool randomAiSpeed = false;
  bool randomAiStop = false;
  bool stopAi = false;
  int randomSecStop = 0;
  int randomSecStart = 0;

  void RandomlyStop();
  void StopAiCar();
  void ResumeAicar();

  // Runs when the level object first becomes active, so only the chosen level registers itself.
  void OnCreate() override;
};
