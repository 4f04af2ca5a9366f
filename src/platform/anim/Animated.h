#pragma once
// A component the animation facility advances once a frame, after the tweens, while it is active and
// enabled (it adds itself to `AnimationSystem` on activation and leaves on deactivation).
#include "platform/object/Component.h"
#include "platform/time/GameTime.h"

class Animated : public Component {
public:
  // `now` is the game clock; animation stands still while the time scale is 0.
  virtual void Advance(Ticks now) = 0;
};
