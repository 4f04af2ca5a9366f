#pragma once
// The save points of the opponent's path.
#include "race/SavePointTable.h"

class CheckPointsHandler_AI final : public SavePointTable<CheckPointsHandler_AI> {};
