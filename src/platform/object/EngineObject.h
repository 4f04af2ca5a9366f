#pragma once
// The common base of scene objects and components: an identity that weak references (`Ref`) watch.
// A copy is a new identity, never a second name for the original.
#include <memory>

class EngineObject {
public:
  EngineObject() : life_(std::make_shared<char>()) {}
  EngineObject(const EngineObject&) : life_(std::make_shared<char>()) {}
  EngineObject& operator=(const EngineObject&) { return *this; }
  virtual ~EngineObject() = default;

  bool IsAlive() const { return life_ != nullptr; }
  std::weak_ptr<void> LifeToken() const { return life_; }

protected:
  // Every `Ref` to this object reads null from here on.
  void EndLife() { life_.reset(); }

private:
  std::shared_ptr<char> life_;
};
