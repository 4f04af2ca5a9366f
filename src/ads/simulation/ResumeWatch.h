#pragma once
// Tells whether the resume asked for last was paid: a rewarded video's reward reached the race
// controller (ResumeButtonClicked clears the resume flag) while the controller's own clearing of that
// flag, 2 s after the resume button, was still to come. It looks in each frame after the dispatcher
// has brought the networks' events to the main thread and before the delayed calls can close the
// window, so a reward that comes in the frame the window closes still counts, as it does in the game.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameController;

class ResumeWatch : public Component {
public:
  Ref<GameController> controller;

  // Right after the resume button was pressed.
  void Arm();
  // Until the window has closed, paid or not.
  bool Watching() const { return watching_; }
  bool Paid() const { return paid_; }

  void OnFrame() override;

private:
  bool watching_ = false;
  bool paid_ = false;
};
