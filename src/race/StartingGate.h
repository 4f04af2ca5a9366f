#pragma once
// The gate at the start line. Its opening animation is held at its first frame and switched on 3 s
// later, or earlier by the race controller's countdown at "GO", whichever comes first.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class AnimationController;

class StartingGate : public Component {
public:
  Ref<AnimationController> anim;

  void EnableAnimator();

  void OnFirstFrame() override;
};
