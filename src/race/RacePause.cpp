/*
 * Deactivation is what restores the stored time scale, so Continue only has to clear isPause and
 * switch the page's object off.
 */
#include "race/RacePause.h"

#include "platform/object/Engine.h"
#include "race/GameController.h"

void RacePause::OnActivate() {
  resumeScale_ = GetEngine().Time().TimeScale();
  GetEngine().Time().SetTimeScale(0.0f);
}

void RacePause::OnDeactivate() { GetEngine().Time().SetTimeScale(resumeScale_); }

void RacePause::Continue() {
  if (auto* race = GameController::instance.Get()) race->isPause = false;
  Object().SetActive(false);
}
