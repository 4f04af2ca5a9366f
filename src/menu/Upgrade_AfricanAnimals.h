#pragma once
// The african family's showroom page.
#include "menu/ShowroomPage.h"

class Upgrade_AfricanAnimals final : public ShowroomPage<Upgrade_AfricanAnimals, AnimalType::africanAnimals> {};
