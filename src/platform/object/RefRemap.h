#pragma once
// While a hierarchy is being copied, every `Ref` copy-constructed on this thread is noted; afterwards
// the ones that point into the original are pointed at the matching part of the copy.
#include <unordered_map>
#include <unordered_set>

class EngineObject;
class RefBase;

class RefRemap {
public:
  RefRemap();
  ~RefRemap();
  RefRemap(const RefRemap&) = delete;
  RefRemap& operator=(const RefRemap&) = delete;

  void Map(const EngineObject* original, EngineObject* copy) { mapping_[original] = copy; }
  // Points every noted reference whose target was copied at the copy.
  void Apply();

  static void NoteCopied(RefBase* ref);
  static void NoteGone(RefBase* ref);

private:
  std::unordered_map<const EngineObject*, EngineObject*> mapping_;
  std::unordered_set<RefBase*> copiedRefs_;
  RefRemap* outer_;
};
