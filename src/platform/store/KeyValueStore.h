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
  virtual ~KeyValueStore() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual std::optional<StoredValue> Get(const std::string& key) const = 0;
  // Writes through at once. A write that cannot be persisted stays readable for the rest of the run.
  virtual void Set(const std::string& key, const StoredValue& value) = 0;
  // Every key with its value, in key order (the automation dump shows them).
  virtual std::map<std::string, StoredValue> All() const = 0;

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) { Set(key, value); }
};
