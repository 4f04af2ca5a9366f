#include "race/RaceControl.h"

#include "platform/input/InputQueue.h"
#include "platform/object/Engine.h"
#include "platform/ui/PointerEvent.h"
#include "race/GameController.h"

#include <spdlog/spdlog.h>

void RaceControl::OnPointerDown(const PointerEvent& event) {
  pointers_.insert(event.pointerId);
  Refresh();
}

void RaceControl::OnPointerUp(const PointerEvent& event) {
  pointers_.erase(event.pointerId);
  Refresh();
}

void RaceControl::OnFrame() { Refresh(); }

void RaceControl::OnDeactivate() {
  // A hidden control forgets its fingers: their releases will not reach it. Coming back, it starts
  // let go and takes a key still held as a new press.
  pointers_.clear();
  held_ = false;
}

void RaceControl::Refresh() {
  // While game time stands still (the pause page is up) the race does not hear the control; what
  // holds it when time runs again is compared with what held it before, so a hold made meanwhile
  // and still down is a new press, and a hold let go meanwhile is a release.
  if (GetEngine().Time().TimeScale() == 0.0f) return;
  const bool held = !pointers_.empty() || InputQueue::Of(GetEngine()).KeyHeld(InputKey::RaceControl);
  GameController* race = GameController::instance.Get();
  if (held == held_) {
    if (held && race) KeepHoldThroughPlacement(*race);
    return;
  }
  held_ = held;
  if (!race) {
    spdlog::warn("RaceControl: no race controller to {}", held ? "move the animal" : "halt the animal");
    return;
  }
  if (held)
    race->MoveAnimal();
  else
    race->StopAnimal();
}

void RaceControl::KeepHoldThroughPlacement(GameController& race) {
  // The placement halts the animal by itself during the countdown, whenever its delayed halt lands
  // among the frames; a hold the player made before that is no release, and still runs the animal
  // at "GO".
  if (race.countDowninProgress && race.alreadyMoved && !race.tapped) race.MoveAnimal();
}
