/*
 * Keeps the values in an ordered map, which gives All its key order; Get and All return copies, so
 * later writes leave a caller's result unchanged.
 */
#include "platform/store/MemoryKeyValueStore.h"

bool MemoryKeyValueStore::HasKey(const std::string& key) const { return values_.contains(key); }

std::optional<StoredValue> MemoryKeyValueStore::Get(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void MemoryKeyValueStore::Set(const std::string& key, const StoredValue& value) { values_[key] = value; }

std::map<std::string, StoredValue> MemoryKeyValueStore::All() const { return values_; }
