#pragma once
// The race's pause page: while it is shown game time stands still (the animals, obstacles,
// countdown and every timer of the race wait), and `Continue` closes it and lets the race go on.
#include "platform/object/Component.h"

class RacePause final : public Component {
public:
  void Continue();

  void OnActivate() override;
  void OnDeactivate() override;

private:
  // What the time scale was when the page opened, given back when it closes.
  float resumeScale_ = 1.0f;
};
