#pragma once
// The three codings of a family and what the game keeps per family, so callers look a family's
// facts up instead of switching on it.
#include "core/AnimalPageType.h"
#include "core/AnimalType.h"

#include <array>
#include <optional>
#include <string>

class FamilyCodes {
public:
  // Every family, in showroom and key order.
  static constexpr std::array<AnimalType, 3> families{AnimalType::forestAnimals, AnimalType::africanAnimals,
                                                      AnimalType::farmingAnimals};

  static AnimalPageType ToPageType(AnimalType family);
  static AnimalType FromPageType(AnimalPageType page);
  // 1 forest, 2 african, 3 farming.
  static int ToAnimalTypeIndex(AnimalType family);
  // 0 means the player has not chosen yet; it and anything else outside 1..3 name no family.
  static std::optional<AnimalType> FromAnimalTypeIndex(int animalTypeIndex);

  // Animals on the family's showroom page; also the length of its ownership string.
  static int AnimalCount(AnimalType family);
  // Key of the ownership string (text, one character per showroom animal, '1' for owned).
  static const std::string& PurchasedKey(AnimalType family);
  // Key of the unlocked-level count (integer, levels 1..count are playable).
  static const std::string& LevelKey(AnimalType family);
  // Showroom index of the animal bought last with coins; 0 until something was bought.
  static int LatestBoughtIndex(AnimalType family);
  static void LatestBoughtIndex(AnimalType family, int index);
};
