#pragma once
// An engine facility that takes part in the frame at fixed points (platform events, physics, pointer
// events, tweens, animation, rendering). Each hook is optional; systems run in the order they were
// added to the engine.
class GameTime;

class FrameSystem {
public:
  virtual ~FrameSystem() = default;
  virtual void PollPlatformEvents() {}
  virtual void StepPhysics(double /*fixedDeltaSeconds*/) {}
  virtual void DeliverPointerEvents() {}
  virtual void AdvanceTweens(const GameTime& /*time*/) {}
  virtual void AdvanceAnimation(const GameTime& /*time*/) {}
  virtual void Render() {}
};
