#pragma once
// The race's hold-to-run control: a large area of the race screen that runs the player's animal while
// it is held and halts it when let go. Fingers, the mouse and the keyboard's race key (Space) all hold
// it; the animal runs while any of them holds and halts when the last one lets go, so a second finger
// or a key released under a held finger does not halt it. While game time stands still (the pause
// page) the control is ignored.
#include "platform/object/Component.h"
#include "platform/ui/PointerHandler.h"

#include <set>

class GameController;

class RaceControl final : public Component, public PointerHandler {
public:
  // Whether anything holds the control now.
  bool Held() const { return held_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnFrame() override;
  void OnDeactivate() override;

private:
  // Calls the race controller on a change between held and let go.
  void Refresh();
  void KeepHoldThroughPlacement(GameController& race);

  std::set<int> pointers_;
  bool held_ = false;
};
