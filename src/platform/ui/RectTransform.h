#pragma once
// The rect layout of a UI object inside its parent's rect. The anchors are fractions of the parent's
// rect (0,0 its bottom-left, 1,1 its top-right); the element's size is the span between them plus
// `sizeDelta`; its pivot (fractions of its own rect) sits at `AnchoredPosition` from the point between
// the anchors that the pivot picks. The anchored position is the object's local x and y, and the
// object's local scale and turn about z apply about the pivot, so moving, scaling and turning tweens
// work on UI objects as on any other.
//
// A UI object without this component fills its parent's rect (a page, a plain group).
#include "platform/object/Component.h"
#include "platform/ui/UiRect.h"

#include <glm/glm.hpp>

#include <optional>

class RectTransform final : public Component {
public:
  glm::vec2 anchorMin{0.0f};
  glm::vec2 anchorMax{1.0f};
  glm::vec2 pivot{0.5f};
  glm::vec2 sizeDelta{0.0f};

  glm::vec2 AnchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 position);
  // A fixed-size element at one point of its parent (a button, a label).
  void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));

  std::optional<UiRect> ScreenRect() const { return ScreenRectOf(Object()); }

  // The object's rect through its parents up to its canvas, for the engine's current screen size;
  // none for an object outside every canvas.
  static std::optional<UiRect> ScreenRectOf(const SceneObject& object);
  // The rect of `child` (not a canvas) laid out inside its parent's rect.
  static UiRect ChildRect(const UiRect& parent, const SceneObject& child);
};
