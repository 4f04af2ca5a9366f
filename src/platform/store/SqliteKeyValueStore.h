#pragma once
// The file-backed store: every key is read from memory and written through to an SQLite file at each
// change, or at the end of a transaction in one commit with the others written during it. A damaged or
// foreign file is moved aside and a fresh one started.
//
// A file that cannot be written (a full disk, a read-only folder or file, a file-size limit) is still
// read, without writing anything: read-only, or, where even that needs a write (the shared-memory file
// of a WAL journal), as an unchanging file. Writes then wait in memory and are tried again at the next
// write and whenever `RetryUnsavedWrites` is called, and reach the file once it takes them. A stored
// value that could not be read at start is never written over by one made without it.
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
  void RetryUnsavedWrites() override;
  bool SavingFails() const override { return failing_; }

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
  void TakeIn(const std::map<std::string, StoredValue>& loaded);
  void ReadWithoutWriting();
  void Disconnect();
  void Persist();
  bool TryToPersist(std::string& error);
  bool WriteUnsaved(std::string& error);
  bool Write(const std::string& key, const StoredValue& value, std::string& error);

  std::string path_;
  MemoryKeyValueStore values_;
  // Written to memory, not yet to the file: the writes of the open transaction.
  std::map<std::string, StoredValue> unsaved_;
  // The file's values have been read, or there was no file: what is written may go over it.
  bool fileRead_ = true;
  // A damaged file that could not be moved aside: it is never written.
  bool givenUp_ = false;
  // The last attempt to persist failed; later attempts log quietly until one succeeds.
  bool failing_ = false;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};
