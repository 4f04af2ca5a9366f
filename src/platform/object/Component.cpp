/*
 * Turns the object's activity and the enabled flag into the create, activate and deactivate hooks,
 * and passes time, delayed calls and sequences on to the engine. The engine is reached through the
 * owning object, so these calls need a component that is already attached.
 */
#include "platform/object/Component.h"

#include "platform/object/Engine.h"

#include <spdlog/spdlog.h>

Component::Component(const Component& other) : EngineObject(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Engine& Component::GetEngine() const { return object_->GetEngine(); }

const GameTime& Component::Time() const { return GetEngine().Time(); }

DelayedCalls& Component::Calls() const { return GetEngine().Calls(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before the component is attached there is no object to ask, so only the flag is stored.
  if (object_) RefreshActivation();
}

bool Component::IsActiveAndEnabled() const { return activated_; }

SequenceId Component::StartSequence(Sequence sequence) {
  if (!object_->ActiveInHierarchy() || destroyPending_) {
    spdlog::warn("A timed sequence was not started: object '{}' is inactive", object_->name);
    return 0;
  }
  return GetEngine().Sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) { GetEngine().Sequences().Stop(id); }

void Component::StopAllSequences() { GetEngine().Sequences().StopAllOf(this); }

bool Component::IsSequenceRunning(SequenceId id) const { return GetEngine().Sequences().IsRunning(id); }

void Component::RefreshActivation() {
  if (destroyPending_) return;
  if (object_->ActiveInHierarchy() && !created_) {
    // Set before the hook runs, so a refresh triggered from inside OnCreate cannot create twice.
    created_ = true;
    OnCreate();
  }
  // OnCreate may have changed the object's activity or this component's flag: read both again.
  const bool shouldBeActive = object_->ActiveInHierarchy() && enabled_ && !destroyPending_;
  if (shouldBeActive && !activated_) {
    activated_ = true;
    OnActivate();
    if (!started_) GetEngine().QueueFirstFrame(this);
  } else if (!shouldBeActive && activated_) {
    activated_ = false;
    OnDeactivate();
  }
  // Disabling the component alone leaves its sequences running; they stop here only when the
  // object is inactive.
  if (!object_->ActiveInHierarchy()) StopAllSequences();
}
