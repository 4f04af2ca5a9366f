#include "platform/store/StorageSync.h"

#include <emscripten/emscripten.h>

// The page's storage code (platform/browser/storage.js) owns the writing to IndexedDB.
EM_JS(void, RequestStorageSync, (), { Module["arStorageCommitted"](); });

void StorageCommitted() { RequestStorageSync(); }
