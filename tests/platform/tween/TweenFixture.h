#pragma once
// An engine with its tween facility, and a stand-in for UI elements that have an opacity.
#include "support/EngineFixture.h"

#include "platform/tween/Tweens.h"

class OpacityProbe : public Component {
public:
  float Opacity() const { return opacity; }
  void SetOpacity(float value) {
    opacity = value;
    ++sets;
  }

  float opacity = 1.0f;
  int sets = 0;
};

class TweenFixture : public EngineFixture {
protected:
  SceneObject& MakeObject(const char* name = "thing") { return *engine.CreateObject(name); }

  Tweens& tweens = Tweens::Of(engine);
};
