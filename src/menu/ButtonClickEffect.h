#pragma once
// The press effect of a button: while a pointer holds it, its image is drawn pressed, and the press
// punches its scale, unless a tween is already moving the button or its image takes no pointer
// input. The punch runs on unscaled time, so a button pressed as the game freezes (a full-screen ad
// comes up, the pause page opens) still settles back to its rest scale.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/PointerHandler.h"

class Image;

class ButtonClickEffect : public Component, public PointerHandler {
public:
  Ref<Image> _img;

  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};
