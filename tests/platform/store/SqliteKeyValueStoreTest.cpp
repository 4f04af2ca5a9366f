/*
 * Exercises the file-backed store against real files in a temporary folder: values that outlive a
 * reopening, files that cannot be written, and files that are damaged. Most tests open a store on
 * the fixture's path, write, destroy the store, and open the path again to see what really reached
 * the disk. Where writing is blocked, they check that values stay readable in memory, that the log
 * stays short, and that a later write or retry saves them. Where the file is damaged, they check
 * that it is renamed with its bytes intact and a fresh store takes its place.
 */
#include "platform/store/SqliteKeyValueStore.h"

#include "platform/TempFolder.h"
#include "platform/log/LogCapture.h"
#include "platform/store/WriteLock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>
#include <chrono>
#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

long long UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Builds a database with plain SQLite calls, without going through the store, so that its tables
// can differ from the store's own. The SQL may hold several statements, as sqlite3_exec runs them
// in turn. A failed ASSERT leaves only this helper, not the calling test.
void MakeDatabase(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

class SqliteKeyValueStoreTest : public ::testing::Test {
protected:
  // The moved-aside copies of the store file now in the folder (their journals not counted).
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path())) {
      const std::string name = entry.path().filename().string();
      // A renamed journal shares the prefix of its database, so without this check one damaged
      // store could count as two or three files.
      const bool journal = name.ends_with("-wal") || name.ends_with("-shm");
      if (name.starts_with("progress.db.corrupt-") && !journal) found.push_back(entry.path());
    }
    return found;
  }

  // This must stay declared above path_, whose initializer calls it; members are initialized in
  // order of declaration.
  TempFolder folder_;
  std::string path_ = folder_.File("progress.db");
};

TEST_F(SqliteKeyValueStoreTest, ValuesOfEveryTypeSurviveReopening) {
  // The comparison covers type as well as value, so 0 and 0.0f must not be mixed up on the way
  // through the file. The two int limits catch any narrowing, and 0.1f, which has no exact binary
  // form, must return as the very same float. The text with a NUL needs its explicit length of 3,
  // since a plain literal would end after the "a". An empty key is a key like the others.
  const std::map<std::string, StoredValue> values{
      {"zero", 0},
      {"negative", -42},
      {"largest", INT_MAX},
      {"smallest", INT_MIN},
      {"zeroFloat", 0.0f},
      {"wholeFloat", 3.0f},
      {"fraction", 0.1f},
      {"negativeFloat", -1234.5f},
      {"empty", std::string()},
      {"text", std::string("Kangaroo's \"jump\"; DROP TABLE store; \xC3\xBC")},
      {"embeddedNul", std::string("a\0b", 3)},
      {"", 7},
  };
  {
    // The inner block destroys this store before the next one opens, so the values checked below
    // can only come from the file.
    std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open(path_);
    for (const auto& [key, value] : values) store->Set(key, value);
  }

  const std::unique_ptr<KeyValueStore> reopened = SqliteKeyValueStore::Open(path_);
  for (const auto& [key, value] : values) {
    EXPECT_TRUE(reopened->HasKey(key)) << "expected key \"" << key << "\" after reopening";
    EXPECT_EQ(reopened->Get(key), std::optional<StoredValue>(value)) << "for key \"" << key << "\"";
  }
  EXPECT_EQ(reopened->All(), values);
}

TEST_F(SqliteKeyValueStoreTest, TheLastWriteOfAKeyWinsAcrossTypesAndReopening) {
  {
    std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open(path_);
    store->SetInt("coins", 5);
    store->SetFloat("coins", 5.5f);
    store->SetString("coins", "five");
    store->SetInt("level", 1);
    store->SetInt("level", 2);
  }
  const std::unique_ptr<KeyValueStore> reopened = SqliteKeyValueStore::Open(path_);
  EXPECT_EQ(reopened->GetString("coins"), "five");
  // No older value may shine through: had the earlier int or float row survived beside the text,
  // this would give 5 instead of -1.
  EXPECT_EQ(reopened->GetInt("coins", -1), -1) << "expected the fallback for a text read as int";
  EXPECT_EQ(reopened->GetFloat("coins", -1.0f), -1.0f) << "expected the fallback for a text read as float";
  EXPECT_EQ(reopened->GetInt("level"), 2);
  // Five writes went to two keys, so two entries remain: "coins" and "level".
  EXPECT_EQ(reopened->All().size(), 2u);
}

TEST_F(SqliteKeyValueStoreTest, AStoreWithoutItsFolderKeepsValuesForTheRunOnly) {
  // The parent folder is deliberately not created, so the file cannot be either.
  path_ = folder_.File("missing/progress.db");
  LogCapture log;
  {
    std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open(path_);
    store->SetString("playerName", "Zebra");
    EXPECT_EQ(store->GetString("playerName"), "Zebra");
  }
  EXPECT_TRUE(Contains(log.Lines(spdlog::level::err), path_)) << "expected an error naming " << path_;
  EXPECT_FALSE(fs::exists(folder_.File("missing"))) << "expected nothing created on disk";
  // The first store is gone by now and its value lived in memory only, so a second opening starts
  // without it.
  EXPECT_FALSE(SqliteKeyValueStore::Open(path_)->HasKey("playerName"));
}

TEST_F(SqliteKeyValueStoreTest, ABlockedWriteIsLoggedKeptAndWrittenWithTheNextWrite) {
  std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open(path_);
  store->SetInt("totalCoins", 100);
  {
    // The lock ends with this block. The write of "level" must come after the block, or it would
    // be blocked as well.
    WriteLock lock(path_);
    LogCapture log;
    store->SetInt("totalCoins", 250);

    EXPECT_EQ(store->GetInt("totalCoins"), 250) << "expected the unsaved value to stay readable";
    EXPECT_TRUE(store->SavingFails());
    // One write that fails twice should leave two lines: a warning for the first attempt and an
    // error once the retry has failed too.
    const std::vector<std::string> retries = log.Lines(spdlog::level::warn);
    const std::vector<std::string> errors = log.Lines(spdlog::level::err);
    EXPECT_EQ(retries.size(), 1u) << "expected one retry warning, got " << retries.size();
    // ASSERT rather than EXPECT, because the lines below call errors.front(), which needs a
    // non-empty list.
    ASSERT_EQ(errors.size(), 1u) << "expected one error after the retry, got " << errors.size();
    EXPECT_TRUE(Contains(errors, "totalCoins")) << "expected the key in: " << errors.front();
    EXPECT_TRUE(Contains(errors, path_)) << "expected the file in: " << errors.front();
  }
  // With the file free again, the next write takes the blocked one with it.
  store->SetInt("level", 3);
  EXPECT_FALSE(store->SavingFails());
  // Closes the store before the file is opened again, so the check does not depend on anything it
  // still holds in memory.
  store.reset();
  const std::unique_ptr<KeyValueStore> reopened = SqliteKeyValueStore::Open(path_);
  EXPECT_EQ(reopened->GetInt("totalCoins"), 250);
  EXPECT_EQ(reopened->GetInt("level"), 3);
}

// Past a file-size limit every write fails, as on a full disk, and so does opening the file for writing
// (its WAL journal's shared-memory file cannot grow): the stored values are read all the same, new ones
// wait in memory, retries stay quiet in the log, and once the limit is lifted they reach the file.
TEST_F(SqliteKeyValueStoreTest, AFileThatCannotBeWrittenIsReadAndItsWritesWaitUntilItCanBe) {
  {
    // Written and closed before the limit is set, so that these two values are in the file for the
    // limited store to find.
    const std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open(path_);
    store->SetInt("totalCoins", 1234);
    store->SetInt("levelUnlocked", 5);
  }
  rlimit unlimited{};
  // The limit belongs to the whole process, not to one file, so the old one is kept here and put
  // back further down.
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error that the store can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = unlimited;
  // Only the soft limit is lowered. The hard limit stays as it was, because an ordinary process
  // may raise its soft limit up to the hard one but cannot raise the hard one again.
  limited.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  LogCapture log;
  std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open(path_);
  EXPECT_EQ(store->GetInt("totalCoins"), 1234) << "expected the stored values read without writing";
  EXPECT_EQ(store->GetInt("levelUnlocked"), 5);
  EXPECT_FALSE(store->SavingFails()) << "expected nothing to save yet";

  store->SetInt("totalCoins", 1334);
  EXPECT_EQ(store->GetInt("totalCoins"), 1334);
  EXPECT_TRUE(store->SavingFails());
  // Counted after the first failed write, which may log errors. The retry and the second write
  // below must then add none to this number.
  const std::size_t errors = log.Lines(spdlog::level::err).size();
  store->RetryUnsavedWrites();
  store->SetInt("falui", 2);
  EXPECT_TRUE(store->SavingFails());
  EXPECT_EQ(log.Lines(spdlog::level::err).size(), errors) << "expected the retries not to fill the log";

  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
  // No new value is set here, so the retry alone has to bring both waiting writes, 1334 and 2,
  // into the file.
  store->RetryUnsavedWrites();
  EXPECT_FALSE(store->SavingFails()) << "expected the waiting values written once the file takes them";
  EXPECT_TRUE(Contains(log.Lines(spdlog::level::info), "written to " + path_ + " at last"));
  store.reset();
  // The 1334 set under the limit replaces the 1234 in the file, while "levelUnlocked" keeps its
  // value from before the limit.
  const std::map<std::string, StoredValue> expected{{"totalCoins", 1334}, {"levelUnlocked", 5}, {"falui", 2}};
  EXPECT_EQ(SqliteKeyValueStore::Open(path_)->All(), expected);
}

// One kind of damage: the function puts something at the path that the store cannot use, before
// the test opens it there.
struct DamagedFile {
  const char* name;
  std::function<void(const std::string& path)> make;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DamagedStoreFileTest : public SqliteKeyValueStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedStoreFileTest, IsMovedAsideAndAFreshStoreStarts) {
  GetParam().make(path_);
  // A folder has no bytes to read, so for that case the test later checks only that the moved
  // entry is still a folder.
  const bool wasFolder = fs::is_directory(path_);
  const std::string original = wasFolder ? std::string() : ReadFile(path_);
  // The name of the moved file carries a time in whole seconds. Taking the clock before and after
  // the opening gives a range with both ends allowed, so a tick in between does no harm: from 1000
  // to 1001, either stamp passes.
  const long long before = UnixNow();
  LogCapture log;

  std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open(path_);

  const long long after = UnixNow();
  const std::vector<fs::path> aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u) << "expected one moved-aside file, got " << aside.size();
  const std::string asideName = aside.front().filename().string();
  // Skips the 20 characters of the prefix and reads the rest as a number; stoll throws if no digit
  // follows.
  const long long stamp = std::stoll(asideName.substr(std::string("progress.db.corrupt-").size()));
  EXPECT_TRUE(stamp >= before && stamp <= after)
      << "expected a time in [" << before << ", " << after << "], got " << stamp;
  if (wasFolder)
    EXPECT_TRUE(fs::is_directory(aside.front()));
  else
    EXPECT_EQ(ReadFile(aside.front()), original) << "expected the damaged file moved unchanged";
  const std::vector<std::string> errors = log.Lines(spdlog::level::err);
  ASSERT_EQ(errors.size(), 1u) << "expected one error, got " << errors.size();
  EXPECT_TRUE(Contains(errors, path_)) << "expected the file in: " << errors.front();
  EXPECT_TRUE(Contains(errors, aside.front().string())) << "expected the new name in: " << errors.front();

  // Nothing readable in the damaged file may be carried over, such as the "totalCoins" row of 12
  // in the case with another table shape.
  EXPECT_TRUE(store->All().empty());
  store->SetInt("totalCoins", 150);
  store.reset();
  EXPECT_EQ(SqliteKeyValueStore::Open(path_)->GetInt("totalCoins"), 150) << "expected the fresh file to keep values";
  // Still one: the reopening just above must not have found the new file damaged and moved it
  // aside as well.
  EXPECT_EQ(AsideFiles().size(), 1u) << "expected the fresh file to open cleanly";
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedStoreFileTest,
    ::testing::Values(DamagedFile{"RandomBytes",
                                  [](const std::string& path) {
                                    // The standard fixes the sequence of this generator for a
                                    // given seed, so each run gets the same bytes.
                                    std::mt19937 random(7);
                                    std::string bytes(8192, '\0');
                                    for (char& byte : bytes) byte = static_cast<char>(random());
                                    WriteFile(path, bytes);
                                  }},
                      DamagedFile{"TruncatedStore",
                                  [](const std::string& path) {
                                    {
                                      // The store is closed before the file is measured and cut.
                                      // The 400 values alone take 40,000 bytes, so halving the
                                      // file removes real content and not just spare room.
                                      std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open(path);
                                      for (int i = 0; i < 400; ++i)
                                        store->SetString("key" + std::to_string(i), std::string(100, 'x'));
                                    }
                                    fs::resize_file(path, fs::file_size(path) / 2);
                                  }},
                      DamagedFile{"OtherProgramsDatabase",
                                  [](const std::string& path) {
                                    // A sound SQLite file, but with no table named "store". It has
                                    // to be moved aside like a broken one, not added to.
                                    MakeDatabase(path,
                                                 "CREATE TABLE scores (name TEXT, points INTEGER);"
                                                 "INSERT INTO scores VALUES ('ZEBRA', 12);");
                                  }},
                      DamagedFile{"StoreTableOfAnotherShape",
                                  [](const std::string& path) {
                                    // Here the table name fits and the definition does not, so a
                                    // check for the name alone would let this file through.
                                    MakeDatabase(path,
                                                 "CREATE TABLE store (key TEXT PRIMARY KEY, value);"
                                                 "INSERT INTO store VALUES ('totalCoins', 12);");
                                  }},
                      DamagedFile{"FolderInItsPlace", [](const std::string& path) { fs::create_directory(path); }}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

// A crash leaves committed writes in the journal only; a damaged file must move aside together with it,
// both as they were, so nothing written can be folded into the wrong file or lost.
TEST_F(SqliteKeyValueStoreTest, AJournalMovesAsideWithItsDamagedFileUnchanged) {
  const std::string live = folder_.File("live.db");
  // The temporary store closes at the end of the statement, leaving a file with one row for the
  // raw connection to change.
  SqliteKeyValueStore::Open(live)->SetInt("totalCoins", 1);
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(live.c_str(), &writer), SQLITE_OK);
  // With automatic checkpoints off, the update stays in the journal and is not copied into the
  // main file. It has no WHERE clause, which is enough for a table of one row.
  const char* unsavedWrite = "PRAGMA wal_autocheckpoint = 0; UPDATE store SET value = 2";
  ASSERT_EQ(sqlite3_exec(writer, unsavedWrite, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(writer);
  // Both files must be copied while the writer is still open: when the last connection closes,
  // SQLite normally folds the journal into the database and deletes it.
  fs::copy_file(live, path_);
  fs::copy_file(live + "-wal", path_ + "-wal");
  sqlite3_close(writer);
  // SQLite pages are at least 512 bytes, so 100 bytes do not hold even one whole page.
  fs::resize_file(path_, 100);
  // Both contents are read before the store opens the path, as the renamed files are compared with
  // them byte for byte.
  const std::string damaged = ReadFile(path_);
  const std::string journal = ReadFile(path_ + "-wal");
  ASSERT_FALSE(journal.empty()) << "expected the copied journal to hold the last write";
  LogCapture log;

  // Opens, writes and closes in one statement. The 3 differs from the 1 and 2 of the old file and
  // journal, so the last check shows which file it came from.
  SqliteKeyValueStore::Open(path_)->SetInt("totalCoins", 3);

  const std::vector<fs::path> aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u) << "expected one moved-aside file, got " << aside.size();
  EXPECT_EQ(ReadFile(aside.front()), damaged) << "expected the damaged file moved unchanged";
  EXPECT_EQ(ReadFile(aside.front().string() + "-wal"), journal) << "expected the journal moved unchanged";
  EXPECT_EQ(SqliteKeyValueStore::Open(path_)->GetInt("totalCoins"), 3) << "expected the fresh file to keep values";
}

}  // namespace
