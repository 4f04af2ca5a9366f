#pragma once
// The base of every behaviour. The engine calls the hooks in this order over a component's life:
//   OnCreate      once, when the component's object is first active (at once if it already is)
//   OnActivate    each time the object becomes active in the hierarchy and the component is enabled
//   OnFirstFrame  once, before the first OnFrame; never in the frame the component was added
//   OnPhysicsStep, OnFrame, OnLateFrame   while active and enabled
//   OnDeactivate  each time it stops being active (also through a parent, and before destruction)
//   OnDestroyed   once, at the end of the frame in which it or its object was destroyed
// Delayed calls keep running while the object is inactive; timed sequences stop when it deactivates.
#include "platform/object/EngineObject.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/SequenceRunner.h"

#include <cstdint>
#include <memory>
#include <type_traits>

class Engine;
class GameTime;
class SceneObject;
struct TriggerEvent;
struct ContactEvent;
struct PointerEvent;

class Component : public EngineObject {
public:
  Component() = default;
  // A copy takes the settings (the fields of the derived class and the enabled flag), never the
  // lifecycle state, delayed calls or sequences of the original.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  SceneObject& Object() const { return *object_; }
  Engine& GetEngine() const;
  const GameTime& Time() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsDestroyPending() const { return destroyPending_; }

  // Hooks.
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnDeactivate() {}
  virtual void OnDestroyed() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnTriggerEntered(const TriggerEvent& /*event*/) {}
  virtual void OnContactBegin(const ContactEvent& /*event*/) {}
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

  // Delayed calls, named by the operation they run.
  template <class T>
  void CallLater(void (T::*method)(), double seconds);
  template <class T>
  void CancelCallLater(void (T::*method)());
  template <class T>
  bool IsCallPending(void (T::*method)()) const;

  // Timed sequences. Starting one on an inactive object is refused (returns 0) and logged.
  SequenceId StartSequence(Sequence sequence);
  void StopSequence(SequenceId id);
  void StopAllSequences();
  bool IsSequenceRunning(SequenceId id) const;

  template <class T>
  T* GetComponent() const;

private:
  friend class SceneObject;
  friend class Engine;

  DelayedCalls& Calls() const;
  // Brings the hooks up to date with the object's activity and the enabled flag.
  void RefreshActivation();

  SceneObject* object_ = nullptr;
  std::unique_ptr<Component> (*clone_)(const Component&) = nullptr;
  // The per-frame hooks this component's type overrides; the engine calls no others.
  std::uint8_t hooks_ = 0xff;
  std::int64_t addedInFrame_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool activated_ = false;
  bool started_ = false;
  bool waitingForFirstFrame_ = false;
  bool destroyPending_ = false;
};

// Which per-frame hooks a component type overrides, so the frame visits only components with work to do.
namespace component_hooks {
inline constexpr std::uint8_t kFrame = 1, kLateFrame = 2, kPhysicsStep = 4, kAppPause = 8;

template <class T>
constexpr std::uint8_t OverriddenBy() {
  // `&T::Hook` names the class that last declared the hook: Component itself when T never overrides it.
  std::uint8_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) hooks |= kFrame;
  if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) hooks |= kLateFrame;
  if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>) hooks |= kPhysicsStep;
  if constexpr (!std::is_same_v<decltype(&T::OnAppPause), void (Component::*)(bool)>) hooks |= kAppPause;
  return hooks;
}
}  // namespace component_hooks

template <class T>
void Component::CallLater(void (T::*method)(), double seconds) {
  T* self = static_cast<T*>(this);
  Calls().Schedule(this, KeyOfMethod(method), seconds, [self, method] { (self->*method)(); });
}

template <class T>
void Component::CancelCallLater(void (T::*method)()) {
  Calls().Cancel(this, KeyOfMethod(method));
}

template <class T>
bool Component::IsCallPending(void (T::*method)()) const {
  return Calls().IsPending(this, KeyOfMethod(method));
}
