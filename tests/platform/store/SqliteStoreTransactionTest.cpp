// Transactions of the file-backed store: the writes of one operation reach the file together or not at
// all, also when the program is killed in the middle of them.
#include "platform/store/SqliteKeyValueStore.h"

#include "platform/TempFolder.h"
#include "platform/log/LogCapture.h"
#include "platform/store/WriteLock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Values = std::map<std::string, StoredValue>;

// Turns the entries into one line for failure messages, such as {falui=2, isShare="true"}. Text is
// quoted so that "2" and the int 2 look different. What is neither int nor text is taken as a
// float, and std::get throws if it is not one.
std::string Describe(const Values& values) {
  std::string text;
  for (const auto& [key, value] : values) {
    text += (text.empty() ? "" : ", ") + key + "=";
    if (const int* number = std::get_if<int>(&value))
      text += std::to_string(*number);
    else if (const std::string* words = std::get_if<std::string>(&value))
      text += "\"" + *words + "\"";
    else
      text += std::to_string(std::get<float>(value));
  }
  return "{" + text + "}";
}

// True only if this one line holds all the parts, in whatever order; an empty list of parts gives
// true.
bool Mentions(const std::string& line, const std::vector<std::string>& parts) {
  for (const std::string& part : parts)
    if (line.find(part) == std::string::npos) return false;
  return true;
}

// Runs SQL on the file through a connection of its own, as another program would.
void Execute(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  // Without the CREATE flag a wrong path is an error here, instead of quietly producing a new,
  // empty database.
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Gives each test a store file that already holds a balance of 100, so a lost or early write shows
// as a difference from a known state.
class SqliteStoreTransactionTest : public ::testing::Test {
protected:
  // The temporary store is closed again at the end of the statement; each test then opens its own.
  void SetUp() override { SqliteKeyValueStore::Open(path_)->SetInt("totalCoins", 100); }

  // What a fresh opening of the file finds.
  Values Stored() const { return SqliteKeyValueStore::Open(path_)->All(); }

  // Reads through a second store while the test's own may still be open, so it sees what is
  // committed to the file and not what the first store holds in memory.
  void ExpectStored(const Values& expected, const std::string& when) const {
    const Values stored = Stored();
    EXPECT_EQ(stored, expected) << when << ": expected " << Describe(expected) << " in the file, got "
                                << Describe(stored);
  }

  TempFolder folder_;
  std::string path_ = folder_.File("progress.db");
};

TEST_F(SqliteStoreTransactionTest, ItsWritesReachTheFileTogetherWhenItEnds) {
  const std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open(path_);
  {
    // The object needs a name: an unnamed temporary would end the transaction at the semicolon,
    // before the writes.
    const KeyValueStore::Transaction buy(*store);
    store->SetString("forestAnimalPurchased", "110000");
    // The read inside must give 100 and the write 60. Later reads in the transaction have to see
    // the 60 although the file still says 100.
    store->SetInt("totalCoins", store->GetInt("totalCoins") - 40);
    EXPECT_EQ(store->GetInt("totalCoins"), 60) << "expected the pending balance read inside the transaction";
    EXPECT_EQ(store->GetString("forestAnimalPurchased"), "110000");
    store->SetInt("falui", 1);
    // A second write to a key within one transaction replaces the first, so only the 2 may reach
    // the file.
    store->SetInt("falui", 2);
    ExpectStored({{"totalCoins", 100}}, "inside the transaction");
  }
  ExpectStored({{"totalCoins", 60}, {"forestAnimalPurchased", std::string("110000")}, {"falui", 2}},
               "after the transaction");
}

TEST_F(SqliteStoreTransactionTest, ANestedTransactionJoinsTheOuterOne) {
  const std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open(path_);
  {
    const KeyValueStore::Transaction outer(*store);
    store->SetString("isShare", "true");
    {
      const KeyValueStore::Transaction inner(*store);
      store->SetInt("totalCoins", 1100);
    }
    // The end of the inner one must not commit: were 1100 in the file by now, a crash here would
    // leave half of the outer operation.
    ExpectStored({{"totalCoins", 100}}, "after the inner transaction ended");
    store->SetInt("sharedone", 1);
  }
  ExpectStored({{"totalCoins", 1100}, {"isShare", std::string("true")}, {"sharedone", 1}},
               "after the outer transaction");
  // Shows that the nesting is fully undone. If the store still thought itself inside a
  // transaction, this single write would wait and the file would keep 1100.
  store->SetInt("totalCoins", 1200);
  ExpectStored({{"totalCoins", 1200}, {"isShare", std::string("true")}, {"sharedone", 1}},
               "after a single write following it");
}

// The program dies with SIGKILL where the case says; a fresh opening then finds exactly what was
// committed before.
struct KillCase {
  const char* name;
  // The kill function does not return, as SIGKILL can be neither caught nor ignored, so writes
  // placed after it in a case do not run. They mark what the operation still had to do.
  std::function<void(KeyValueStore&, const std::function<void()>& kill)> run;
  Values stored;
};

// GoogleTest runs suites whose names end in DeathTest before the others, which keeps the child
// process from starting amid threads of earlier tests.
class SqliteStoreKillDeathTest : public SqliteStoreTransactionTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(SqliteStoreKillDeathTest, AReopenedStoreHoldsOnlyWhatWasCommitted) {
  const KillCase& c = GetParam();
  const auto kill = [] { std::raise(SIGKILL); };
  // The statement runs in a child process, and the store is opened there because an SQLite
  // connection must not be carried across a fork. The signal skips all destructors, so neither the
  // transaction nor the store gets to finish its work.
  EXPECT_EXIT(
      {
        const std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open(path_);
        c.run(*store, kill);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  // Back in the parent, which still has the folder and opens the file the child left behind.
  ExpectStored(c.stored, std::string("after a kill ") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Kills, SqliteStoreKillDeathTest,
                         ::testing::Values(KillCase{"BetweenTwoWritesOfATransaction",
                                                    [](KeyValueStore& store, const std::function<void()>& kill) {
                                                      const KeyValueStore::Transaction gift(store);
                                                      store.SetString("isShare", "true");
                                                      // One write is done but the transaction is open, so
                                                      // "isShare" must be missing from the file, not just
                                                      // the balance unchanged.
                                                      kill();
                                                      store.SetInt("totalCoins", 1100);
                                                    },
                                                    {{"totalCoins", 100}}},
                                           KillCase{"InsideTheOuterTransactionAfterTheInnerEnded",
                                                    [](KeyValueStore& store, const std::function<void()>& kill) {
                                                      const KeyValueStore::Transaction outer(store);
                                                      {
                                                        const KeyValueStore::Transaction inner(store);
                                                        store.SetString("isShare", "true");
                                                      }
                                                      store.SetInt("totalCoins", 1100);
                                                      // Both writes are done and the inner transaction has
                                                      // ended, yet only the end of the outer one commits,
                                                      // so the file still has just the 100.
                                                      kill();
                                                    },
                                                    {{"totalCoins", 100}}},
                                           KillCase{"AfterTheTransactionEnded",
                                                    [](KeyValueStore& store, const std::function<void()>& kill) {
                                                      {
                                                        const KeyValueStore::Transaction gift(store);
                                                        store.SetString("isShare", "true");
                                                        store.SetInt("totalCoins", 1100);
                                                      }
                                                      // The block above has ended the transaction, so both
                                                      // values must be in the file already, without the
                                                      // store being closed.
                                                      kill();
                                                    },
                                                    {{"totalCoins", 1100}, {"isShare", std::string("true")}}},
                                           KillCase{"BetweenTwoSingleWrites",
                                                    [](KeyValueStore& store, const std::function<void()>& kill) {
                                                      store.SetString("isShare", "true");
                                                      // Outside a transaction each write is committed by
                                                      // itself: the first is kept, and the balance stays
                                                      // at 100.
                                                      kill();
                                                      store.SetInt("totalCoins", 1100);
                                                    },
                                                    {{"totalCoins", 100}, {"isShare", std::string("true")}}}),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTransactionTest, ABlockedCommitIsLoggedKeptAndWrittenWithTheNextWrite) {
  const std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open(path_);
  {
    // Declared outside the inner block, so the lock is still held when the transaction ends there
    // and tries to commit.
    WriteLock lock(path_);
    LogCapture log;
    {
      const KeyValueStore::Transaction win(*store);
      store->SetInt("levelUnlocked", 4);
      store->SetInt("totalCoins", 350);
    }
    EXPECT_EQ(store->GetInt("totalCoins"), 350) << "expected the unsaved values to stay readable";
    EXPECT_EQ(store->GetInt("levelUnlocked"), 4);
    // The counts are per commit and not per key: two writes that fail together give one warning
    // and one error.
    const std::vector<std::string> retries = log.Lines(spdlog::level::warn);
    const std::vector<std::string> errors = log.Lines(spdlog::level::err);
    EXPECT_EQ(retries.size(), 1u) << "expected one retry warning, got " << retries.size();
    ASSERT_EQ(errors.size(), 1u) << "expected one error after the retry, got " << errors.size();
    // Checked on a single line, so both keys have to appear in the same message as the file.
    EXPECT_TRUE(Mentions(errors.front(), {"levelUnlocked", "totalCoins", path_}))
        << "expected both keys and the file in: " << errors.front();
  }
  store->SetInt("ratedone", 1);
  ExpectStored({{"totalCoins", 350}, {"levelUnlocked", 4}, {"ratedone", 1}},
               "after a blocked commit and a later write, which takes the blocked one with it");
}

// A trigger that another program put in the file refuses the second new key of a commit: the first,
// already written, must go with it.
TEST_F(SqliteStoreTransactionTest, ACommitFailingHalfwayLeavesNoneOfItsWrites) {
  const std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open(path_);
  // The table starts with one row. The first new key finds a count of 1 and passes; the second
  // finds 2 and is refused. ABORT undoes only the statement that failed, so the first row goes
  // away only if the store rolls back the whole commit.
  Execute(path_,
          "CREATE TRIGGER refuse BEFORE INSERT ON store WHEN (SELECT count(*) FROM store) >= 2 "
          "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  {
    LogCapture log;
    {
      const KeyValueStore::Transaction buy(*store);
      store->SetString("forestAnimalPurchased", "110000");
      store->SetInt("falui", 1);
    }
    const std::vector<std::string> errors = log.Lines(spdlog::level::err);
    ASSERT_EQ(errors.size(), 1u) << "expected one error after the retry, got " << errors.size();
    // The word comes from the trigger's own RAISE message, so the log must pass on what SQLite
    // reported.
    EXPECT_TRUE(Mentions(errors.front(), {"refused"})) << "expected the reason in: " << errors.front();
  }
  EXPECT_EQ(store->GetInt("falui"), 1) << "expected the unsaved value to stay readable";
  // The refused writes wait, and go with the next write once the file takes them all.
  store->SetInt("totalCoins", 60);
  // The balance row exists already and could be updated alone, but it is tried together with the
  // two waiting keys and so waits with them.
  EXPECT_TRUE(store->SavingFails()) << "expected the trigger to refuse them all again";
  Execute(path_, "DROP TRIGGER refuse");
  // Once the trigger is gone, a retry without any new value must write all three.
  store->RetryUnsavedWrites();
  ExpectStored({{"totalCoins", 60}, {"forestAnimalPurchased", std::string("110000")}, {"falui", 1}},
               "after a commit refused halfway and a retry the file took");
}

}  // namespace
