#pragma once
// A prop whose scale pulses: each time it becomes active it waits `startAfter` seconds, then grows by
// `X` horizontally and `Y` vertically over `time` seconds and back, for ever.
// Its twin Pingpong (race/PingpongLinear.h) differs in letter case only: the files say what sets them
// apart, as names differing only in case collide on case-insensitive file systems.
#include "platform/object/Component.h"
#include "platform/tween/Ease.h"

class PingPong : public Component {
public:
  float X = 1.1f;
  float Y = 1.1f;
  float time = 0.3f;
  float startAfter = 1.0f;
  Ease effectType = Ease::InBack;

  void PingPongAnim();

  void OnActivate() override;
};
