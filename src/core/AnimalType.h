#pragma once
// A family as the race scene names it (the race controller's `animaltype`).
enum class AnimalType { forestAnimals = 0, africanAnimals = 1, farmingAnimals = 2 };
