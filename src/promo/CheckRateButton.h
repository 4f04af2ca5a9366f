#pragma once
// On a page's rate button: once the game has been rated the button hides itself whenever its page
// opens, and every rate button on screen hides the moment the player rates.
#include "platform/object/Component.h"

class Engine;

class CheckRateButton : public Component {
public:
  void OnActivate() override;

  // Hides every rate button of the scene, shown or not; called when the game has just been rated.
  static void HideAll(Engine& engine);
};
