#include "platform/store/Prefs.h"

#include "platform/store/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

namespace {

class PrefsTest : public ::testing::Test {
protected:
  // Every test leaves the process-wide store as it would be at start-up.
  void TearDown() override { Prefs::Install(nullptr); }
};

TEST_F(PrefsTest, ReadsAndWritesGoThroughTheInstalledStore) {
  auto installed = std::make_unique<MemoryKeyValueStore>();
  MemoryKeyValueStore& store = *installed;
  store.SetString("playerName", "Zebra");
  Prefs::Install(std::move(installed));

  Prefs::SetInt("totalCoins", 150);
  Prefs::SetFloat("musicVolume", 0.25f);

  EXPECT_EQ(&Prefs::Store(), &store);
  EXPECT_EQ(store.GetInt("totalCoins"), 150);
  EXPECT_EQ(store.GetFloat("musicVolume"), 0.25f);
  EXPECT_EQ(Prefs::GetString("playerName"), "Zebra");
  EXPECT_TRUE(Prefs::HasKey("playerName"));
}

TEST_F(PrefsTest, WithoutAnInstalledStoreValuesStillLastForTheProcess) {
  Prefs::SetInt("stale", 1);
  Prefs::Install(nullptr);
  EXPECT_FALSE(Prefs::HasKey("stale")) << "expected a fresh store after removing the installed one";

  Prefs::SetString("selectedFamily", "african");
  EXPECT_EQ(Prefs::GetString("selectedFamily"), "african");
  EXPECT_EQ(&Prefs::Store(), &Prefs::Store()) << "expected one store for the whole process";
}

}  // namespace
