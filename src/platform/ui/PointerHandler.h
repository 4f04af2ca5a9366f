#pragma once
// Marks a component that takes pointer events. A press on a UI element goes to the nearest object,
// from the element itself up through its parents, that carries an active handler, and all of that
// object's components get the hooks: so a button's label or icon does not keep the press from its
// button. A component overriding the pointer hooks of `Component` derives from this as well:
//
//   class ButtonClickEffect : public Component, public PointerHandler { ... };
class PointerHandler {
public:
  virtual ~PointerHandler() = default;
  // A handler that is not interactable still takes the press, so nothing under it gets it, but does
  // not act on it (a greyed-out button).
  virtual bool IsInteractable() const { return true; }
};
