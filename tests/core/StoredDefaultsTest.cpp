/*
 * Checks what the first start writes to the preference store and what later starts leave alone.
 * SetStoredDefaults is run on empty, partly filled and recording stores, and the result is
 * compared with one table of keys, values and types. The same table also gives the expected order
 * of writes. The gift flags written at boot have a function and a test of their own.
 */
#include "core/FamilyCodes.h"
#include "core/FreshPrefs.h"
#include "core/GameEnum.h"
#include "core/GameEnumsData.h"
#include "core/StoredDefaults.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Entry = std::pair<std::string, StoredValue>;

// The first-run progress keys in the order they are written.
const std::vector<Entry> firstRunProgress{
    {"totalCoins", 0},
    {"forestAnimalPurchased", std::string("100000")},
    {"africanAnimalPurchased", std::string("100000")},
    {"farmingAnimalPurchased", std::string("10000")},
    {"levelUnlocked", 1},
    {"africanLevelLocked", 1},
    {"farmingLevelLocked", 1},
};

// Notes the key of every write, so the order of first-run writes shows.
class RecordingStore : public KeyValueStore {
public:
  // One entry per Set call, so a key written twice would appear twice.
  std::vector<std::string> writtenKeys;

  bool HasKey(const std::string& key) const override { return inner_.HasKey(key); }
  std::optional<StoredValue> Get(const std::string& key) const override { return inner_.Get(key); }
  void Set(const std::string& key, const StoredValue& value) override {
    writtenKeys.push_back(key);
    inner_.Set(key, value);
  }
  std::map<std::string, StoredValue> All() const override { return inner_.All(); }

private:
  // Holds the real values, so code that reads back what it wrote behaves as it would on the plain
  // store.
  MemoryKeyValueStore inner_;
};

class StoredDefaultsTest : public FreshPrefs {};

TEST_F(StoredDefaultsTest, FirstStartWritesExactlyTheSevenProgressKeysWithTheirTypes) {
  SetStoredDefaults();

  const auto stored = Prefs::Store().All();
  // The equal size together with the lookup of each key below leaves no room for an extra key.
  EXPECT_EQ(stored.size(), firstRunProgress.size()) << "expected only the seven progress keys to be written";
  for (const auto& [key, value] : firstRunProgress) {
    const auto found = Prefs::Store().Get(key);
    ASSERT_TRUE(found.has_value()) << "expected " << key << " to be written, got absent";
    // Variant equality also compares the type: an integer written as text would fail here.
    EXPECT_EQ(*found, value) << "key " << key;
  }
  for (const char* latestKey : {"falui", "aalui", "ffalui"}) {
    EXPECT_FALSE(Prefs::HasKey(latestKey)) << "expected " << latestKey << " absent, got present";
  }
  // With the latest-bought keys absent, the lookup has to fall back to index 0, the animal owned
  // from the start.
  for (AnimalType family : FamilyCodes::families) {
    EXPECT_EQ(FamilyCodes::LatestBoughtIndex(family), 0) << "family " << static_cast<int>(family);
  }
}

TEST_F(StoredDefaultsTest, OwnershipStringsAreAsLongAsTheShowroomAndOwnOnlyTheFirstAnimal) {
  SetStoredDefaults();

  for (AnimalType family : FamilyCodes::families) {
    const std::string owned = Prefs::GetString(FamilyCodes::PurchasedKey(family));
    const auto count = static_cast<std::size_t>(FamilyCodes::AnimalCount(family));
    // One place per animal, the first of them '1': six places give "100000" and five give "10000".
    // The count must be at least 1, or the subtraction would wrap around.
    EXPECT_EQ(owned, "1" + std::string(count - 1, '0')) << "family " << static_cast<int>(family);
  }
}

TEST(StoredDefaultsOrderTest, WritesTheKeysInTheirFixedOrder) {
  auto store = std::make_unique<RecordingStore>();
  // Taken before the move, because the pointer is empty afterwards. Prefs then owns the store, and
  // the reference is good for as long as that store stays installed.
  const RecordingStore& recording = *store;
  Prefs::Install(std::move(store));

  SetStoredDefaults();

  std::vector<std::string> expected;
  for (const auto& entry : firstRunProgress) expected.push_back(entry.first);
  // Comparing whole lists catches a wrong order as well as a missing, extra or repeated write.
  EXPECT_EQ(recording.writtenKeys, expected);
}

TEST_F(StoredDefaultsTest, LaterStartLeavesEachPresentKeyAsItIsAndStillFillsTheOthers) {
  // Each key alone holds a changed value, including a count of 0 and an empty ownership string,
  // which a test for "absent" by value would mistake for missing.
  const std::vector<Entry> present{
      {"totalCoins", 250},
      {"forestAnimalPurchased", std::string("110100")},
      {"africanAnimalPurchased", std::string("")},
      {"farmingAnimalPurchased", std::string("11111")},
      {"levelUnlocked", 0},
      {"africanLevelLocked", 7},
      {"farmingLevelLocked", 0},
  };
  for (const auto& [presentKey, presentValue] : present) {
    SCOPED_TRACE("present key " + presentKey);
    // A new store for each round; otherwise the keys filled in by the previous round would already
    // be present.
    Prefs::Install(std::make_unique<MemoryKeyValueStore>());
    Prefs::Store().Set(presentKey, presentValue);

    SetStoredDefaults();

    for (const auto& [key, firstRunValue] : firstRunProgress) {
      // The key set beforehand keeps its value, while the other six get their first-run values.
      EXPECT_EQ(Prefs::Store().Get(key), key == presentKey ? presentValue : firstRunValue) << "key " << key;
    }
  }
}

TEST_F(StoredDefaultsTest, ForestCountIgnoresAKeyNamedLikeItsField) {
  // The constant GameEnum::forestLevelLocked does not hold its own name as its text. A key with
  // that literal name is therefore unrelated, and its 5 must not be taken for the forest count.
  Prefs::SetInt("forestLevelLocked", 5);

  SetStoredDefaults();

  EXPECT_EQ(FamilyCodes::LevelKey(AnimalType::forestAnimals), "levelUnlocked");
  EXPECT_EQ(Prefs::GetInt(GameEnum::forestLevelLocked), 1);
  EXPECT_EQ(Prefs::GetInt("forestLevelLocked"), 5) << "expected the stray key untouched";
}

TEST_F(StoredDefaultsTest, BootWritesTheGiftFlagsAsFalseTextOnlyWhenAbsent) {
  // One flag is set beforehand to the opposite of its default, so an overwrite would show.
  Prefs::SetString("isShare", "true");

  SetBootGiftDefaults();

  EXPECT_EQ(Prefs::Store().Get(GameEnumsData::isFbLike), StoredValue(std::string("false")));
  EXPECT_EQ(Prefs::Store().Get(GameEnumsData::isShare), StoredValue(std::string("true")));
  EXPECT_EQ(Prefs::Store().Get(GameEnumsData::isSubscribe), StoredValue(std::string("false")));
  // Two flags written and one already there make three, so this step writes none of the progress
  // keys.
  EXPECT_EQ(Prefs::Store().All().size(), 3u) << "expected the gift flags alone";
}

}  // namespace
