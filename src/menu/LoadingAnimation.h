#pragma once
// The loading overlay: a spinner that turns while the overlay shows, and a "Loading" text whose dots
// count up and start over. The text cycle starts once, at the first frame, and stops for good when the
// overlay is hidden.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Sequence.h"

class SceneObject;
class Text;

class LoadingAnimation : public Component {
public:
  Ref<Text> LoadingText;
  Ref<SceneObject> rotator;
  // Seconds per text step.
  float intervalTime = 0.2f;

  void OnFirstFrame() override;
  void OnFrame() override;

private:
  Sequence CycleText();
};
