#pragma once
// The file-backed store: every key is read from memory and written through to an SQLite file at each
// change, or at the end of a transaction in one commit with the others written during it. A damaged or
// foreign file is moved aside and a fresh one started; a commit that cannot be persisted is retried
// once, logged, and its values stay in memory for the rest of the run.
#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryKeyValueStore.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

class SqliteKeyValueStore final : public KeyValueStore {
public:
  // Never fails: when no file can be used, the store keeps its values in memory and logs why.
  static std::unique_ptr<KeyValueStore> Open(const std::string& path);

  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  bool HasKey(const std::string& key) const override;
  std::optional<StoredValue> Get(const std::string& key) const override;
  void Set(const std::string& key, const StoredValue& value) override;
  std::map<std::string, StoredValue> All() const override;

protected:
  void CommitTransaction() override;

private:
  enum class Outcome { Ready, BadFile, Unavailable };
  struct Attempt {
    Outcome outcome;
    std::string reason;
  };

  explicit SqliteKeyValueStore(std::string path);
  Attempt Connect();
  Attempt Prepare(std::map<std::string, StoredValue>& loaded);
  Attempt Failure(int code) const;
  void Disconnect();
  void Persist();
  bool WriteUnsaved(std::string& error);
  bool Write(const std::string& key, const StoredValue& value, std::string& error);

  std::string path_;
  MemoryKeyValueStore values_;
  // Written to memory, not yet to the file: the writes of the open transaction.
  std::map<std::string, StoredValue> unsaved_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};
