#pragma once
// A UI element showing a line or a few lines of text in its colour, placed in its rect by its
// alignment. Sizes are layout units, so text scales with the canvas.
#include "platform/ui/Graphic.h"

#include <string>

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text final : public Graphic {
public:
  std::string text;
  int fontSize = 24;
  TextAnchor alignment = TextAnchor::MiddleCenter;
};
