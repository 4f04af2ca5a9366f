#pragma once
// A prop whose scale pulses: each time it becomes active it waits `startAfter` seconds, then grows by
// `X` horizontally and `Y` vertically over `time` seconds and back, for ever.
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
