#include "platform/store/SqliteKeyValueStore.h"

#include "platform/store/StorageSync.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// The one table this store writes. A file holding anything else, or this table declared otherwise,
// belongs to another program or another version and is not read.
constexpr const char* kTableSql =
    "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'text')), value NOT NULL) WITHOUT ROWID";
constexpr const char* kUpsertSql =
    "INSERT INTO store (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
// Long enough to ride out another copy of the game finishing a write, short enough not to stall a frame
// for long when the file stays locked.
constexpr int kBusyTimeoutMs = 200;

// Runs one statement to its end, handing each result row to onRow. Returns an SQLite result code.
int Query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow = {}) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
    if (onRow) onRow(statement);
    code = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// Renames the file and its journal companions together, so the moved-aside copy can still be opened as
// it was. A journal left behind would be replayed into the fresh file, so failing to move one fails all.
std::error_code MoveAside(const std::string& path, const std::string& aside) {
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  for (const char* companion : {"-wal", "-shm"}) {
    if (error) break;
    if (std::filesystem::exists(path + companion, error))
      std::filesystem::rename(path + companion, aside + companion, error);
  }
  return error;
}

// Whether the file holds this game's table (true), nothing yet (`fresh`), or something else (false).
int ReadSchema(sqlite3* db, bool& fresh, bool& ours) {
  std::vector<std::string> tables;
  const auto readTable = [&](sqlite3_stmt* row) { tables.push_back(ColumnText(row, 0)); };
  const int code = Query(db, "SELECT sql FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'", readTable);
  fresh = tables.empty();
  ours = tables.size() == 1 && tables.front() == kTableSql;
  return code;
}

int ReadValues(sqlite3* db, std::map<std::string, StoredValue>& loaded) {
  const auto readValue = [&](sqlite3_stmt* row) {
    const std::string type = ColumnText(row, 1);
    StoredValue value;
    if (type == "int")
      value = sqlite3_column_int(row, 2);
    else if (type == "float")
      value = static_cast<float>(sqlite3_column_double(row, 2));
    else
      value = ColumnText(row, 2);
    loaded[ColumnText(row, 0)] = std::move(value);
  };
  return Query(db, "SELECT key, type, value FROM store", readValue);
}

// The file as an SQLite URI: '%', '?' and '#' in the path would otherwise be read as URI syntax.
std::string FileUri(const std::string& path, const char* parameters) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%')
      uri += "%25";
    else if (c == '?')
      uri += "%3f";
    else if (c == '#')
      uri += "%23";
    else
      uri += c;
  }
  return uri + "?" + parameters;
}

// Reads the stored values through a connection that writes nothing. Answers why not, or nothing.
std::optional<std::string> ReadUnwritten(const std::string& location, int flags,
                                         std::map<std::string, StoredValue>& loaded) {
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(location.c_str(), &db, flags, nullptr);
  bool fresh = false;
  bool ours = false;
  if (code == SQLITE_OK) code = ReadSchema(db, fresh, ours);
  if (code == SQLITE_OK && !fresh && !ours) {
    sqlite3_close(db);
    return "it does not hold this game's table";
  }
  if (code == SQLITE_OK && ours) code = ReadValues(db, loaded);
  std::optional<std::string> problem;
  if (code != SQLITE_OK) problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  sqlite3_close(db);
  return problem;
}

std::string AsideName(const std::string& path) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return path + ".corrupt-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::string path) : path_(std::move(path)) {}

SqliteKeyValueStore::~SqliteKeyValueStore() { Disconnect(); }

std::unique_ptr<KeyValueStore> SqliteKeyValueStore::Open(const std::string& path) {
  std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(path));
  Attempt attempt = store->Connect();
  if (attempt.outcome == Outcome::BadFile) {
    const std::string aside = AsideName(path);
    if (const std::error_code error = MoveAside(path, aside)) {
      attempt.reason += "; moving it aside to " + aside + " failed: " + error.message();
    } else {
      spdlog::error("store file {} is unusable ({}); moved it to {} and started a fresh store", path, attempt.reason,
                    aside);
      attempt = store->Connect();
    }
  }
  if (attempt.outcome == Outcome::BadFile) {
    spdlog::error("store file {} cannot be used ({}); stored values last only for this run", path, attempt.reason);
    store->givenUp_ = true;
  } else if (attempt.outcome == Outcome::Unavailable) {
    spdlog::error(
        "store file {} cannot be written ({}); its values are read without writing, and new values "
        "are kept in memory until the file takes them",
        path, attempt.reason);
    store->ReadWithoutWriting();
  }
  return store;
}

void SqliteKeyValueStore::ReadWithoutWriting() {
  std::error_code ignored;
  if (!std::filesystem::exists(path_, ignored)) return;
  std::map<std::string, StoredValue> loaded;
  std::optional<std::string> problem = ReadUnwritten(path_, SQLITE_OPEN_READONLY, loaded);
  if (problem) {
    // Reading a WAL file read-only still needs its shared-memory file; an unchanging file needs none,
    // but does not see what the journal holds beyond the last checkpoint.
    loaded.clear();
    problem = ReadUnwritten(FileUri(path_, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, loaded);
    if (!problem && std::filesystem::file_size(path_ + "-wal", ignored) > 0 && !ignored)
      spdlog::warn(
          "store: the journal {}-wal cannot be read without writing; the values are those of the last "
          "checkpoint",
          path_);
  }
  if (problem) {
    fileRead_ = false;
    spdlog::error("store file {} cannot be read either ({}); values stored in it are never written over", path_,
                  *problem);
    return;
  }
  TakeIn(loaded);
  spdlog::info("store: read {} value(s) from {} without writing", loaded.size(), path_);
}

SqliteKeyValueStore::Attempt SqliteKeyValueStore::Connect() {
  std::map<std::string, StoredValue> loaded;
  const Attempt attempt = Prepare(loaded);
  if (attempt.outcome != Outcome::Ready) {
    // Closing would otherwise fold the journal into the file and delete it, changing the very file that
    // is about to be moved aside (or left alone) as found.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    Disconnect();
    return attempt;
  }
  TakeIn(loaded);
  fileRead_ = true;
  return attempt;
}

void SqliteKeyValueStore::TakeIn(const std::map<std::string, StoredValue>& loaded) {
  for (const auto& [key, value] : loaded) {
    const auto waiting = unsaved_.find(key);
    if (waiting != unsaved_.end() && fileRead_) continue;
    if (waiting != unsaved_.end()) {
      // Made while the file could not be read: the stored value wins over it.
      spdlog::warn(
          "store: \"{}\" in {} could not be read before; its stored value is kept over the one "
          "written meanwhile",
          key, path_);
      unsaved_.erase(waiting);
    }
    values_.Set(key, value);
  }
}

SqliteKeyValueStore::Attempt SqliteKeyValueStore::Prepare(std::map<std::string, StoredValue>& loaded) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (const int code = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr)) return Failure(code);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // Read the schema before changing anything, so a foreign file is moved aside untouched.
  bool fresh = false;
  bool ours = false;
  if (const int code = ReadSchema(db_, fresh, ours)) return Failure(code);
  if (!fresh && !ours) return {Outcome::BadFile, "it does not hold this game's table"};

  std::string journal;
  const auto readJournal = [&](sqlite3_stmt* row) { journal = ColumnText(row, 0); };
  if (const int code = Query(db_, "PRAGMA journal_mode = WAL", readJournal)) return Failure(code);
  if (journal != "wal") spdlog::warn("store file {} keeps journal mode \"{}\" instead of WAL", path_, journal);
  if (const int code = Query(db_, "PRAGMA synchronous = FULL")) return Failure(code);
  if (fresh) {
    if (const int code = Query(db_, kTableSql)) return Failure(code);
  }

  // Damage the table scan would not touch (free pages, a broken index) would surface later as failed writes.
  std::string check;
  const auto readCheck = [&](sqlite3_stmt* row) {
    if (check.empty()) check = ColumnText(row, 0);
  };
  if (const int code = Query(db_, "PRAGMA quick_check", readCheck)) return Failure(code);
  if (check != "ok") return {Outcome::BadFile, "integrity check: " + check};

  if (const int code = ReadValues(db_, loaded)) return Failure(code);

  if (const int code = sqlite3_prepare_v3(db_, kUpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr))
    return Failure(code);
  return {Outcome::Ready, ""};
}

SqliteKeyValueStore::Attempt SqliteKeyValueStore::Failure(int code) const {
  const int primary = code & 0xff;
  std::error_code ignored;
  // A path that exists but cannot be opened (a folder, a file without read access) is unreadable; a path
  // that does not exist cannot be helped by moving anything aside.
  const bool badFile = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ||
                       (primary == SQLITE_CANTOPEN && std::filesystem::exists(path_, ignored));
  const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  return {badFile ? Outcome::BadFile : Outcome::Unavailable, message};
}

void SqliteKeyValueStore::Disconnect() {
  sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

bool SqliteKeyValueStore::HasKey(const std::string& key) const { return values_.HasKey(key); }

std::optional<StoredValue> SqliteKeyValueStore::Get(const std::string& key) const { return values_.Get(key); }

std::map<std::string, StoredValue> SqliteKeyValueStore::All() const { return values_.All(); }

void SqliteKeyValueStore::Set(const std::string& key, const StoredValue& value) {
  values_.Set(key, value);
  // Without a usable file the loss was logged once when the store opened.
  if (givenUp_) return;
  unsaved_[key] = value;
  if (!InTransaction()) Persist();
}

void SqliteKeyValueStore::CommitTransaction() { Persist(); }

void SqliteKeyValueStore::RetryUnsavedWrites() {
  if (!InTransaction()) Persist();
}

bool SqliteKeyValueStore::TryToPersist(std::string& error) {
  if (upsert_ == nullptr) {
    const Attempt attempt = Connect();
    if (attempt.outcome != Outcome::Ready) {
      error = attempt.reason;
      return false;
    }
  }
  return WriteUnsaved(error);
}

void SqliteKeyValueStore::Persist() {
  if (unsaved_.empty()) return;
  std::string error;
  std::string keys;
  for (const auto& [key, value] : unsaved_) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
  bool written = TryToPersist(error);
  if (!written && !failing_) {
    spdlog::warn("store: writing {} to {} failed ({}); retrying", keys, path_, error);
    written = TryToPersist(error);
  }
  if (written) {
    if (failing_) spdlog::info("store: {} written to {} at last", keys, path_);
    failing_ = false;
    unsaved_.clear();
    return;
  }
  if (!failing_)
    spdlog::error(
        "store: {} could not be written to {} ({}); kept in memory and tried again at the next write and "
        "every few seconds",
        keys, path_, error);
  else
    spdlog::debug("store: {} still cannot be written to {} ({})", keys, path_, error);
  failing_ = true;
  // The next attempt opens the file afresh: a connection opened read-only stays so, even once the file or
  // its folder may be written again.
  Disconnect();
}

bool SqliteKeyValueStore::WriteUnsaved(std::string& error) {
  // Taking the write lock first means the commit cannot fail halfway for want of it.
  if (Query(db_, "BEGIN IMMEDIATE") != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  bool written = true;
  for (auto entry = unsaved_.begin(); written && entry != unsaved_.end(); ++entry)
    written = Write(entry->first, entry->second, error);
  if (written && Query(db_, "COMMIT") != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    written = false;
  }
  if (written) StorageCommitted();
  // Some failures end the transaction by themselves; one still open must not carry into the next commit.
  if (!written && !sqlite3_get_autocommit(db_)) Query(db_, "ROLLBACK");
  return written;
}

bool SqliteKeyValueStore::Write(const std::string& key, const StoredValue& value, std::string& error) {
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_text(upsert_, 2, "int", -1, SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 3, *number);
  } else if (const float* decimal = std::get_if<float>(&value)) {
    sqlite3_bind_text(upsert_, 2, "float", -1, SQLITE_STATIC);
    sqlite3_bind_double(upsert_, 3, *decimal);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(upsert_, 2, "text", -1, SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  const bool written = sqlite3_step(upsert_) == SQLITE_DONE;
  if (!written) error = sqlite3_errmsg(db_);
  // Reset at once so the statement holds no lock on the file between writes; the bindings point into the
  // caller's strings, so drop them too.
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  return written;
}
