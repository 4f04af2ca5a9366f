#pragma once
// The stored progress of a data folder as the program keeps it (prefs.db), read and written from a
// test while the program is not running.
#include "platform/store/SqliteKeyValueStore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

inline std::string StoreFile(const std::filesystem::path& dataFolder) { return (dataFolder / "prefs.db").string(); }

inline void WriteStoredProgress(const std::filesystem::path& dataFolder,
                                const std::map<std::string, StoredValue>& values) {
  std::filesystem::create_directories(dataFolder);
  const std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open(StoreFile(dataFolder));
  for (const auto& [key, value] : values) store->Set(key, value);
}

inline std::map<std::string, StoredValue> ReadStoredProgress(const std::filesystem::path& dataFolder) {
  return SqliteKeyValueStore::Open(StoreFile(dataFolder))->All();
}

// The keys of `expected` the data folder no longer holds with their values, as "key" texts.
inline std::string ChangedKeys(const std::filesystem::path& dataFolder,
                               const std::map<std::string, StoredValue>& expected) {
  const std::map<std::string, StoredValue> stored = ReadStoredProgress(dataFolder);
  std::string changed;
  for (const auto& [key, value] : expected) {
    const auto found = stored.find(key);
    if (found == stored.end() || found->second != value) changed += (changed.empty() ? "\"" : ", \"") + key + "\"";
  }
  return changed;
}

// The files the store moved aside as damaged ("prefs.db.corrupt-<time>").
inline std::vector<std::filesystem::path> MovedAsideStoreFiles(const std::filesystem::path& dataFolder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
    if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) found.push_back(entry.path());
  return found;
}
