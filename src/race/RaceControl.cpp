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
  const bool held = !pointers_.empty() || InputQueue::Of(GetEngine()).KeyHeld(InputKey::RaceControl);
  if (held == held_) return;
  held_ = held;
  GameController* race = GameController::instance.Get();
  if (!race) {
    spdlog::warn("RaceControl: no race controller to {}", held ? "move the animal" : "halt the animal");
    return;
  }
  if (held)
    race->MoveAnimal();
  else
    race->StopAnimal();
}
