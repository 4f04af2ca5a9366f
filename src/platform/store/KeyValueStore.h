#pragma once
// The persistent key-value store the game keeps its progress in: typed integers, decimals and texts.
// A key holds one type at a time; reading it as another type gives the caller's default.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

using StoredValue = std::variant<int, float, std::string>;

class KeyValueStore {
public:
  // Keeps the writes made while it lives as one change of the store: they reach the file together
  // when it ends, or, if the program dies first, none of them does. Reads meanwhile see the new values.
  // A transaction opened while another is open joins it; the outermost one commits.
  class Transaction {
  public:
    explicit Transaction(KeyValueStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

  private:
    KeyValueStore& store_;
  };

  virtual ~KeyValueStore() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual std::optional<StoredValue> Get(const std::string& key) const = 0;
  // Writes through at once, or at the end of the open transaction. A write that cannot be persisted
  // stays readable for the rest of the run and is tried again until it is.
  virtual void Set(const std::string& key, const StoredValue& value) = 0;
  // Every key with its value, in key order (the automation dump shows them).
  virtual std::map<std::string, StoredValue> All() const = 0;
  // Tries again the writes that could not be persisted yet (the engine calls it every few seconds).
  virtual void RetryUnsavedWrites() {}
  // True while written values wait in memory because the last attempt to persist them failed.
  virtual bool SavingFails() const { return false; }

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) { Set(key, value); }

protected:
  // Called when the outermost transaction ends, with the writes made during it to store as one. A store
  // that keeps nothing beyond the run has nothing to group.
  virtual void CommitTransaction() {}
  bool InTransaction() const { return openTransactions_ > 0; }

private:
  int openTransactions_ = 0;
};
