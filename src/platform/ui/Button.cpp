#include "platform/ui/Button.h"

#include "platform/ui/OpacityGroup.h"

bool Button::IsInteractable() const { return interactable && OpacityGroup::Of(Object()).interactable; }

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (!IsInteractable()) return;
  // A copy: a handler may change the list while it runs.
  const std::vector<std::function<void()>> handlers = onClick;
  for (const auto& handler : handlers) handler();
}
