#pragma once
// A store in memory that notes its commits as the file-backed store makes them: a write outside a
// transaction is a commit of its own, the writes of a transaction one commit when the outermost ends.
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"

#include <memory>
#include <string>
#include <vector>

class CommitRecordingStore final : public KeyValueStore {
public:
  // Installs one holding what the installed store holds now, so a test can watch an action's commits.
  static CommitRecordingStore& InstallOverCurrent() {
    auto store = std::make_unique<CommitRecordingStore>();
    for (const auto& [key, value] : Prefs::Store().All()) store->values_.Set(key, value);
    CommitRecordingStore& installed = *store;
    Prefs::Install(std::move(store));
    return installed;
  }

  // The keys of every commit so far, each in the order written.
  std::vector<std::vector<std::string>> commits;

  bool HasKey(const std::string& key) const override { return values_.HasKey(key); }
  std::optional<StoredValue> Get(const std::string& key) const override { return values_.Get(key); }
  void Set(const std::string& key, const StoredValue& value) override {
    values_.Set(key, value);
    pending_.push_back(key);
    if (!InTransaction()) CommitTransaction();
  }
  std::map<std::string, StoredValue> All() const override { return values_.All(); }

protected:
  void CommitTransaction() override {
    if (!pending_.empty()) commits.push_back(std::move(pending_));
    pending_.clear();
  }

private:
  MemoryKeyValueStore values_;
  std::vector<std::string> pending_;
};

// Commits as "[a, b] [c]" for messages.
inline std::string CommitsText(const std::vector<std::vector<std::string>>& commits) {
  std::string text;
  for (const std::vector<std::string>& keys : commits) {
    std::string inner;
    for (const std::string& key : keys) inner += (inner.empty() ? "" : ", ") + key;
    text += (text.empty() ? "[" : " [") + inner + "]";
  }
  return text.empty() ? "no commit" : text;
}
