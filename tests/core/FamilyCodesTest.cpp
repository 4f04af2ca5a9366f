/*
 * Pins the codings of the three animal families. One table row per family holds its page, index,
 * animal count and store keys; the tests walk that table through FamilyCodes, converting in both
 * directions, and then check that the latest-bought index lands under the family's own key in the
 * installed store.
 */
#include "core/FamilyCodes.h"
#include "core/FreshPrefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FamilyCase {
  AnimalType family;
  AnimalPageType page;
  int animalTypeIndex;
  int animalCount;
  std::string purchasedKey;
  std::string levelKey;
  std::string latestBoughtKey;
};

const std::vector<FamilyCase> familyCases{
    {AnimalType::forestAnimals, AnimalPageType::forest, 1, 6, "forestAnimalPurchased", "levelUnlocked", "falui"},
    {AnimalType::africanAnimals, AnimalPageType::african, 2, 6, "africanAnimalPurchased", "africanLevelLocked",
     "aalui"},
    {AnimalType::farmingAnimals, AnimalPageType::farming, 3, 5, "farmingAnimalPurchased", "farmingLevelLocked",
     "ffalui"},
};

class FamilyCodesTest : public FreshPrefs {};

TEST_F(FamilyCodesTest, CodingsConvertBothWaysAndKeysMatchTheStoredNames) {
  for (const FamilyCase& c : familyCases) {
    SCOPED_TRACE("family " + c.purchasedKey);
    EXPECT_EQ(FamilyCodes::ToPageType(c.family), c.page);
    EXPECT_EQ(FamilyCodes::FromPageType(c.page), c.family);
    EXPECT_EQ(FamilyCodes::ToAnimalTypeIndex(c.family), c.animalTypeIndex);
    EXPECT_EQ(FamilyCodes::FromAnimalTypeIndex(c.animalTypeIndex), c.family);
    EXPECT_EQ(FamilyCodes::AnimalCount(c.family), c.animalCount);
    EXPECT_EQ(FamilyCodes::PurchasedKey(c.family), c.purchasedKey);
    EXPECT_EQ(FamilyCodes::LevelKey(c.family), c.levelKey);
  }
}

TEST_F(FamilyCodesTest, IndexOutsideOneToThreeNamesNoFamily) {
  // The values lie just below, further below and just above the valid range of 1 to 3, and each
  // must give an empty optional rather than some default family.
  for (int index : {0, -1, 4}) {
    EXPECT_FALSE(FamilyCodes::FromAnimalTypeIndex(index).has_value()) << "expected no family for " << index;
  }
}

TEST_F(FamilyCodesTest, LatestBoughtIndexReadsAndWritesOnlyItsOwnFamilysIntegerKey) {
  for (const FamilyCase& c : familyCases) {
    SCOPED_TRACE("key " + c.latestBoughtKey);
    // A new store per row drops the key of the row before; otherwise the count of 1 below would be
    // 2 for the second family.
    Prefs::Install(std::make_unique<MemoryKeyValueStore>());
    EXPECT_EQ(FamilyCodes::LatestBoughtIndex(c.family), 0) << "expected a missing key to read 0";

    FamilyCodes::LatestBoughtIndex(c.family, 4);

    EXPECT_EQ(Prefs::Store().Get(c.latestBoughtKey), StoredValue(4));
    EXPECT_EQ(Prefs::Store().All().size(), 1u) << "expected one key written";
    // Writes the key directly, so the read is checked against the key itself and not just against
    // what the setter left there.
    Prefs::SetInt(c.latestBoughtKey, 2);
    EXPECT_EQ(FamilyCodes::LatestBoughtIndex(c.family), 2);
  }
}

}  // namespace
