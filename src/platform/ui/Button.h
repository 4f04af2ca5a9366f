#pragma once
// A UI element that runs its click handlers when pressed and released on it. Presses land on a
// raycast-target graphic on its object or below it. A button that is not interactable (or sits in a
// group that is not) still takes the press but does nothing with it.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

#include <functional>
#include <vector>

class Button final : public Component, public PointerHandler {
public:
  bool interactable = true;
  // The picture that shows the button (on its object or a child): the renderer greys it out while
  // the button is not interactable.
  Ref<Graphic> targetGraphic;
  // Run in order on every click. Handlers added during a click run from the next one; a handler may
  // destroy the button's own page (it goes at the end of the frame).
  std::vector<std::function<void()>> onClick;

  bool IsInteractable() const override;
  void OnPointerClick(const PointerEvent& event) override;
};
