/*
 * Typed reads and transaction counting on top of a store's virtual Get and CommitTransaction.
 */
#include "platform/store/KeyValueStore.h"

namespace {

template <typename T>
T ReadAs(const KeyValueStore& store, const std::string& key, T fallback) {
  const std::optional<StoredValue> value = store.Get(key);
  if (!value) return fallback;
  // The held type must match exactly: a stored int read as a float gives the fallback, not a
  // converted number.
  const T* typed = std::get_if<T>(&*value);
  return typed ? *typed : fallback;
}

}  // namespace

int KeyValueStore::GetInt(const std::string& key, int fallback) const { return ReadAs(*this, key, fallback); }

float KeyValueStore::GetFloat(const std::string& key, float fallback) const { return ReadAs(*this, key, fallback); }

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
  return ReadAs(*this, key, fallback);
}

KeyValueStore::Transaction::Transaction(KeyValueStore& store) : store_(store) { ++store_.openTransactions_; }

KeyValueStore::Transaction::~Transaction() {
  // Two nested transactions count 2, 1, 0, so one commit follows, with InTransaction already
  // false.
  if (--store_.openTransactions_ == 0) store_.CommitTransaction();
}
