#pragma once
// Names of the stored progress keys. Every reader and writer of progress names its key through these
// fields, so a key text is typed exactly once.
#include <string>

class GameEnum {
public:
  // Coin balance, integer.
  static inline const std::string totalCoins{"totalCoins"};
  // Ownership strings, text: one character per showroom animal, '1' for owned.
  static inline const std::string forestAnimalPurchased{"forestAnimalPurchased"};
  static inline const std::string africanAnimalPurchased{"africanAnimalPurchased"};
  static inline const std::string farmingAnimalPurchased{"farmingAnimalPurchased"};
  // Unlocked-level counts, integer. The forest count predates the other families and keeps its
  // original key, which is not named like the field.
  static inline const std::string forestLevelLocked{"levelUnlocked"};
  static inline const std::string africanLevelLocked{"africanLevelLocked"};
  static inline const std::string farmingLevelLocked{"farmingLevelLocked"};

  // Showroom index (from 0) of the animal of the family bought last with coins; 0 until then.
  static int forestAnimalLatestUnlockedIndex();
  static void forestAnimalLatestUnlockedIndex(int index);
  static int AfricanAnimalLatestUnlockedIndex();
  static void AfricanAnimalLatestUnlockedIndex(int index);
  static int farmingAnimalLatestUnlockedIndex();
  static void farmingAnimalLatestUnlockedIndex(int index);
};
