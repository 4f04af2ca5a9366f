#pragma once
// The farming family's showroom page.
#include "menu/ShowroomPage.h"

class Upgrade_FarmingAnimals final : public ShowroomPage<Upgrade_FarmingAnimals, AnimalType::farmingAnimals> {};
