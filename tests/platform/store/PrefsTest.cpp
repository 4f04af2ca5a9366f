/*
 * Exercises the static Prefs functions, which pass reads and writes on to a single process-wide
 * store. The tests write through Prefs and look into the store behind it, or the other way round.
 * Because that store would carry values from one test into the next, the fixture replaces it after
 * each of them.
 */
#include "platform/store/Prefs.h"

#include "platform/store/MemoryKeyValueStore.h"
#include "support/CommitRecordingStore.h"

#include <gtest/gtest.h>

namespace {

class PrefsTest : public ::testing::Test {
protected:
  // Every test leaves the process-wide store as it would be at start-up.
  void TearDown() override { Prefs::Install(nullptr); }
};

TEST_F(PrefsTest, ReadsAndWritesGoThroughTheInstalledStore) {
  auto installed = std::make_unique<MemoryKeyValueStore>();
  // Ownership moves to Prefs below, so this reference is taken first and is good only until
  // another store is installed.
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

TEST_F(PrefsTest, ATransactionGroupsTheWritesOfItsScopeIntoOneCommitOfTheInstalledStore) {
  Prefs::SetInt("totalCoins", 100);
  // The balance of 100 is written before recording starts, so it appears in no commit, yet it
  // stays readable: 100 plus 1000 gives the 1100 expected below.
  CommitRecordingStore& store = CommitRecordingStore::InstallOverCurrent();
  Prefs::SetInt("ratedone", 1);
  {
    const Prefs::Transaction outer;
    Prefs::SetString("isShare", "true");
    {
      const Prefs::Transaction inner;
      Prefs::SetInt("totalCoins", Prefs::GetInt("totalCoins") + 1000);
    }
    EXPECT_EQ(Prefs::GetInt("totalCoins"), 1100) << "expected the pending balance read inside the transaction";
    // The one commit so far is the single write of "ratedone".
    EXPECT_EQ(store.commits.size(), 1u) << "expected the inner transaction to join the outer, got "
                                        << CommitsText(store.commits);
    Prefs::SetInt("sharedone", 1);
  }
  Prefs::SetInt("firstTime", 1);
  const std::vector<std::vector<std::string>> expected{
      {"ratedone"}, {"isShare", "totalCoins", "sharedone"}, {"firstTime"}};
  EXPECT_EQ(store.commits, expected) << "expected " << CommitsText(expected) << ", got " << CommitsText(store.commits);
}

}  // namespace
