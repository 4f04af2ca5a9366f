#pragma once
// A prop whose scale pulses: `startAfter` seconds after its first frame it scales linearly to `x`
// horizontally and `y` vertically over `time` seconds and back, for ever.
// Its twin PingPong (race/PingPongEased.h) differs in letter case only: the files say what sets them
// apart, as names differing only in case collide on case-insensitive file systems.
#include "platform/object/Component.h"

class Pingpong : public Component {
public:
  float x = 1.1f;
  float y = 1.1f;
  float time = 0.5f;
  // Kept as a scene setting; the pulse does not wait for it.
  float delay = 0.5f;
  float startAfter = 1.1f;

  void PingPongAnim();

  void OnFirstFrame() override;
};
