#pragma once
// The animation controller of an animated obstacle or prop: one state (a clip, usually looping) played
// from its start at a speed while the controller is enabled, and timed events that run an operation of
// a component on the same object at moments of the state's cycle:
//
//   auto* anim = hammer->AddComponent<AnimationController>(strikeClip);
//   anim->AddEvent(0.4, &ObstacleController::DisableObstacleCollider);
//
// Switched off, it stands still; switched on again, it goes on from where it stood. A state that does
// not repeat holds its last pose. The state's time counts game time since the first switch-on, times
// the speed, so the first pose shows in the frame the controller is switched on.
#include "platform/anim/Animated.h"
#include "platform/anim/AnimationClip.h"
#include "platform/object/SceneObject.h"

#include <functional>
#include <memory>
#include <vector>

class AnimationController : public Animated {
public:
  explicit AnimationController(AnimationClip state);
  // A copy takes the state, speed and events, and starts from the beginning.
  AnimationController(const AnimationController& other);

  float Speed() const { return speed_; }
  // Negative speeds are taken as 0.
  void SetSpeed(float speed);
  // Seconds the state has played (at its speed) since the start; not wrapped into the cycle.
  double StateTime() const { return elapsed_ / static_cast<double>(kTicksPerSecond); }

  // Runs `operation` on the object's component of type T each time the state's cycle passes
  // `seconds` (a ping-pong cycle runs there and back; a state that does not repeat passes each moment
  // once). Moments passed in one frame come in the order of the cycle, cycle after cycle. Without such
  // a component the event does nothing.
  template <class T>
  void AddEvent(double seconds, void (T::*operation)());

  void OnActivate() override;
  void OnDeactivate() override;
  void Advance(Ticks now) override;

private:
  struct TimedEvent {
    double at;  // ticks into the cycle
    std::function<void(SceneObject&)> run;
  };

  void AddTimedEvent(double seconds, std::function<void(SceneObject&)> run);
  // Runs the events whose moments lie in (from, to], both in ticks since the start.
  void RunEvents(double from, double to);

  std::shared_ptr<const AnimationClip> state_;
  float speed_ = 1.0f;
  std::vector<TimedEvent> events_;
  double elapsed_ = 0.0;
  // Events are due after this moment; below 0 at the start, so a moment at 0 comes too.
  double eventsRunTo_ = -1.0;
  Ticks lastNow_ = 0;
  EulerPoses poses_;
};

template <class T>
void AnimationController::AddEvent(double seconds, void (T::*operation)()) {
  AddTimedEvent(seconds, [operation](SceneObject& object) {
    if (T* target = object.GetComponent<T>()) (target->*operation)();
  });
}
