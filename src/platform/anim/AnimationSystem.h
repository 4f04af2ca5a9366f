#pragma once
// The facility that advances clip players and animation controllers in the frame's animation step.
#include "platform/object/FrameSystem.h"

#include <vector>

class Animated;
class Engine;

class AnimationSystem : public FrameSystem {
public:
  explicit AnimationSystem(Engine&) {}

  void Add(Animated& animated);
  void Remove(Animated& animated);

  FramePlace Place() const override { return FramePlace::animation; }
  void AdvanceAnimation(const GameTime& time) override;

private:
  // Operations run by animation events may switch animated objects on or off during a pass: removed
  // entries are nulled and swept after it, added ones wait for the next pass.
  std::vector<Animated*> members_;
};
