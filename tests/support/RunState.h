#pragma once
// The run-wide values a race or a menu leaves behind (flags, the player's choice, the outcome), put
// back to how a fresh launch starts them, so tests never see each other's runs.
#include "core/RaceFlags.h"
#include "core/Selection.h"
#include "race/GameController.h"
#include "race/splineMove.h"

inline void ResetRunState() {
  GameController::cameFromMenu = false;
  GameController::isResumeVideoClick = false;
  splineMove::playerWin = false;
  splineMove::aiWin = false;
  RaceFlags::isGameManager = false;
  Selection::animalTypeIndex = 0;
  Selection::animalIndex = 0;
  Selection::levelNumber = 1;
}
