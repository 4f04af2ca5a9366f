#pragma once
// The forest family's showroom page.
#include "menu/ShowroomPage.h"

class Upgrade_ForestAnimals final : public ShowroomPage<Upgrade_ForestAnimals, AnimalType::forestAnimals> {};
