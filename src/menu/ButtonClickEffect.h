#pragma once
// The press effect of a button: a pointer going down on it punches its scale, unless a tween is
// already moving the button or its image takes no pointer input.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/PointerHandler.h"

class Image;

class ButtonClickEffect : public Component, public PointerHandler {
public:
  Ref<Image> _img;

  void OnFirstFrame() override;
  void OnPointerDown(const PointerEvent& event) override;
};
