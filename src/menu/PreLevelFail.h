#pragma once
// The pre-fail bar of the crash view: a radial bar that fills while the player may still resume the
// race, and turns the crash into a plain failure once full.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Image;

class PreLevelFail : public Component {
public:
  // Fill added per second: 0.2 fills the bar in five seconds.
  float reduceTime = 0.2f;
  Ref<Image> rotateBar;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDeactivate() override;

private:
  void ResetBar();
};
