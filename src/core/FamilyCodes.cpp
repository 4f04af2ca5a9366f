/*
 * Answers questions about a family from one constant table, so a family's codes, animal count,
 * store keys and latest-buy accessors sit together in one row. Lookups by AnimalType index the
 * table through Of; the two reverse lookups walk the families and compare the wanted column.
 */
#include "core/FamilyCodes.h"

#include "core/GameEnum.h"

#include <cstddef>
#include <stdexcept>

namespace {

// The keys are references to the GameEnum strings, not copies, and the two function pointers lead
// to the stored latest-buy index, so a row holds no progress itself.
struct Family {
  AnimalPageType pageType;
  int animalTypeIndex;
  int animalCount;
  const std::string& purchasedKey;
  const std::string& levelKey;
  int (*latestBoughtIndex)();
  void (*setLatestBoughtIndex)(int);
};

// The overloaded accessors appear twice in a row; the type of the field being filled picks the
// getter first and the setter second. A reordered row would silently give one family another's
// keys.
const Family& Of(AnimalType family) {
  // In the order of AnimalType's values, which index it.
  static const std::array<Family, 3> table{{
      {AnimalPageType::forest, 1, 6, GameEnum::forestAnimalPurchased, GameEnum::forestLevelLocked,
       &GameEnum::forestAnimalLatestUnlockedIndex, &GameEnum::forestAnimalLatestUnlockedIndex},
      {AnimalPageType::african, 2, 6, GameEnum::africanAnimalPurchased, GameEnum::africanLevelLocked,
       &GameEnum::AfricanAnimalLatestUnlockedIndex, &GameEnum::AfricanAnimalLatestUnlockedIndex},
      {AnimalPageType::farming, 3, 5, GameEnum::farmingAnimalPurchased, GameEnum::farmingLevelLocked,
       &GameEnum::farmingAnimalLatestUnlockedIndex, &GameEnum::farmingAnimalLatestUnlockedIndex},
  }};
  // The checked access throws std::out_of_range for a value outside the enumeration; a negative
  // one becomes a huge index and throws too.
  return table.at(static_cast<std::size_t>(family));
}

}  // namespace

AnimalPageType FamilyCodes::ToPageType(AnimalType family) { return Of(family).pageType; }

AnimalType FamilyCodes::FromPageType(AnimalPageType page) {
  for (AnimalType family : families) {
    if (Of(family).pageType == page) return family;
  }
  // Only a value cast from outside the enumeration gets here; fail as loudly as Of() does.
  throw std::out_of_range("no family has page type " + std::to_string(static_cast<int>(page)));
}

int FamilyCodes::ToAnimalTypeIndex(AnimalType family) { return Of(family).animalTypeIndex; }

std::optional<AnimalType> FamilyCodes::FromAnimalTypeIndex(int animalTypeIndex) {
  for (AnimalType family : families) {
    if (Of(family).animalTypeIndex == animalTypeIndex) return family;
  }
  // Unlike FromPageType, no match is an ordinary answer here, because 0 is a legitimate "not
  // chosen yet".
  return std::nullopt;
}

int FamilyCodes::AnimalCount(AnimalType family) { return Of(family).animalCount; }

const std::string& FamilyCodes::PurchasedKey(AnimalType family) { return Of(family).purchasedKey; }

const std::string& FamilyCodes::LevelKey(AnimalType family) { return Of(family).levelKey; }

int FamilyCodes::LatestBoughtIndex(AnimalType family) { return Of(family).latestBoughtIndex(); }

void FamilyCodes::LatestBoughtIndex(AnimalType family, int index) { Of(family).setLatestBoughtIndex(index); }
