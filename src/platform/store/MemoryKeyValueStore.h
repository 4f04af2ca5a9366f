#pragma once
// A store that keeps its values for the life of the object only: tests use it, and the file-backed
// store keeps its readable copy in one.
#include "platform/store/KeyValueStore.h"

class MemoryKeyValueStore final : public KeyValueStore {
public:
  bool HasKey(const std::string& key) const override;
  std::optional<StoredValue> Get(const std::string& key) const override;
  void Set(const std::string& key, const StoredValue& value) override;
  std::map<std::string, StoredValue> All() const override;

private:
  std::map<std::string, StoredValue> values_;
};
