#pragma once
// The process-wide store the game reads and writes its stored keys through. The program installs the
// file-backed store at start-up; tests install an in-memory one. Without an installed store a
// process-wide in-memory store is used, so nothing a caller writes is dropped.
#include "platform/store/KeyValueStore.h"

#include <memory>

class Prefs {
public:
  static void Install(std::unique_ptr<KeyValueStore> store);
  static KeyValueStore& Store();

  static bool HasKey(const std::string& key) { return Store().HasKey(key); }
  static int GetInt(const std::string& key, int fallback = 0) { return Store().GetInt(key, fallback); }
  static float GetFloat(const std::string& key, float fallback = 0.0f) { return Store().GetFloat(key, fallback); }
  static std::string GetString(const std::string& key, const std::string& fallback = "") {
    return Store().GetString(key, fallback);
  }
  static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
  static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
  static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }

  // The writes of one player action (a win's reward and unlock, a buy, a gift's flag and coins) kept as
  // one change of the installed store, so a kill never leaves half of the action stored.
  class Transaction : public KeyValueStore::Transaction {
  public:
    Transaction() : KeyValueStore::Transaction(Store()) {}
  };
};
