#pragma once
// The root of a UI tree: the objects below it are laid out on a reference screen of 1280 × 720 layout
// units (landscape), scaled to the real screen. By default the whole reference screen fits on every
// screen shape: a wider phone (19.5:9, 20:9) adds room at the sides, a squarer tablet (4:3) at the top
// and bottom, and nothing laid out for 16:9 is cut off or pushed together. Switching the component off
// hides its whole tree and takes it out of pointer input. Canvases with a higher sort order are drawn
// over lower ones and take presses first.
#include "platform/object/Component.h"
#include "platform/ui/UiRect.h"

#include <glm/glm.hpp>

class Canvas final : public Component {
public:
  enum class ScreenMatch {
    Expand,         // the smaller of the two scales: the reference screen fits whole
    WidthOrHeight,  // the blend of `matchWidthOrHeight`
  };

  glm::vec2 referenceResolution{1280.0f, 720.0f};
  ScreenMatch screenMatch = ScreenMatch::Expand;
  // With WidthOrHeight: 0 keeps the reference width across the screen, 1 the reference height; in
  // between the two scales are blended (geometrically).
  float matchWidthOrHeight = 0.5f;
  int sortOrder = 0;

  // Screen pixels per layout unit.
  float ScaleFactor(glm::vec2 screenSize) const;
  // The whole screen in layout units, its centre at the origin.
  UiRect RootRect(glm::vec2 screenSize) const;
};
