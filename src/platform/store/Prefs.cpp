#include "platform/store/Prefs.h"

#include "platform/store/MemoryKeyValueStore.h"

namespace {

// A function-local static, so a caller running during static initialisation still finds it built.
std::unique_ptr<KeyValueStore>& Installed() {
  static std::unique_ptr<KeyValueStore> store;
  return store;
}

}  // namespace

void Prefs::Install(std::unique_ptr<KeyValueStore> store) { Installed() = std::move(store); }

KeyValueStore& Prefs::Store() {
  std::unique_ptr<KeyValueStore>& store = Installed();
  if (!store) store = std::make_unique<MemoryKeyValueStore>();
  return *store;
}
