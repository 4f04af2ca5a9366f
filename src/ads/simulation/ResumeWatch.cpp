/*
 * Arm starts a watch and OnFrame ends it, on payment or when the window closes; Paid keeps the
 * result until the next Arm.
 */
#include "ads/simulation/ResumeWatch.h"

#include "race/GameController.h"

void ResumeWatch::Arm() {
  watching_ = true;
  paid_ = false;
}

void ResumeWatch::OnFrame() {
  if (!watching_) return;
  GameController* race = controller.Get();
  const bool windowOpen = race != nullptr && race->IsCallPending(&GameController::ResumeVideoClickFalse);
  // The window's own closing call is still pending, so it cannot be what cleared the flag.
  if (windowOpen && !GameController::isResumeVideoClick) paid_ = true;
  if (paid_ || !windowOpen) watching_ = false;
}
