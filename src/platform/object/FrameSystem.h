#pragma once
// An engine facility that takes part in the frame at fixed points (platform events, physics, pointer
// events, tweens, animation, rendering). Each hook is optional. Within a step, facilities run by their
// place (FramePlace), not by the order in which they happened to be made.
class GameTime;

// Where a facility stands among the others within each step of the frame it takes part in, earliest
// first; Engine::RunFrame states the order of the steps. The place is the facility's own: one made
// late, or during a frame, still runs in it. Facilities of one place run in the order they were made.
enum class FramePlace {
  // platform events; ad networks also go first in pointer delivery, so an ad that closes reaches the
  // game before the frame's taps and keys do
  storeRetry,     // the store's unsaved writes are tried again
  adNetworks,     // ad callbacks come in, a shown ad moves on
  window,         // the window's input, pause and resume, closing
  notifications,  // reminders that fell due become toasts
  autopilot,      // a stand-in player (the race's timing bot) works the controls after the window's input
  // pointer delivery
  input,  // the keys' presses and releases of this frame
  ui,     // pointers reach the UI toolkit
  // tweens
  tweens,
  pathTweens,
  screenFader,
  // animation: particles are emitted where this frame's animation left their emitters
  animation,
  particles,
  // physics and render have one facility each
  physics,
  render,
  // facilities with no frame work of their own (sound, toasts, the share sheet)
  service,
};

class FrameSystem {
public:
  virtual ~FrameSystem() = default;
  virtual FramePlace Place() const = 0;
  virtual void PollPlatformEvents() {}
  virtual void StepPhysics(double /*fixedDeltaSeconds*/) {}
  virtual void DeliverPointerEvents() {}
  virtual void AdvanceTweens(const GameTime& /*time*/) {}
  virtual void AdvanceAnimation(const GameTime& /*time*/) {}
  virtual void Render() {}
};
