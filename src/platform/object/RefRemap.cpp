#include "platform/object/RefRemap.h"

#include "platform/object/Ref.h"

namespace {
thread_local RefRemap* activeRemap = nullptr;
}

RefRemap::RefRemap() : outer_(activeRemap) { activeRemap = this; }

RefRemap::~RefRemap() { activeRemap = outer_; }

void RefRemap::Apply() {
  for (RefBase* ref : copiedRefs_) {
    auto found = mapping_.find(ref->Target());
    if (found != mapping_.end()) ref->Rebind(found->second);
  }
  copiedRefs_.clear();
}

void RefRemap::NoteCopied(RefBase* ref) {
  if (activeRemap) activeRemap->copiedRefs_.insert(ref);
}

void RefRemap::NoteGone(RefBase* ref) {
  // A temporary made inside a copy constructor must not be rebound after it is gone.
  if (activeRemap) activeRemap->copiedRefs_.erase(ref);
}
