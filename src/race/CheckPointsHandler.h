#pragma once
// The save points of the player's path.
#include "race/SavePointTable.h"

class CheckPointsHandler final : public SavePointTable<CheckPointsHandler> {};
