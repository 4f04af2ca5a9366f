#pragma once
// Weak references to scene objects and components. A `Ref` reads null once its target is destroyed,
// so a reference into an unloaded scene counts as absent. Process-wide references (`instance`,
// `_instance`, `mee`) are static `Ref`s.
#include "platform/object/EngineObject.h"

#include <cstddef>
#include <memory>

class RefBase {
public:
  bool IsSet() const { return !life_.expired(); }

protected:
  RefBase() = default;
  explicit RefBase(EngineObject* target);
  RefBase(const RefBase& other);
  RefBase& operator=(const RefBase& other) = default;
  ~RefBase();

  EngineObject* Target() const { return life_.expired() ? nullptr : target_; }

private:
  friend class RefRemap;
  void Rebind(EngineObject* target);

  EngineObject* target_ = nullptr;
  std::weak_ptr<void> life_;
};

template <class T>
class Ref : public RefBase {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target) {}

  T* Get() const { return static_cast<T*>(Target()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
};
