#pragma once
// A UI element showing a line or a few lines of text in its colour, placed in its rect by its
// alignment. Sizes are layout units, so text scales with the canvas. Text over a busy picture (the
// 3D scene) reads with an outline around its glyphs and a shadow below them.
#include "platform/ui/Graphic.h"

#include <glm/glm.hpp>

#include <string>

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The face a text is set in: the running-text face, or the bold rounded face of titles and buttons.
enum class FontFamily { Text, Display };

class Text final : public Graphic {
public:
  std::string text;
  int fontSize = 24;
  // Above 0: a text too long for its rect at its font size is set smaller, down to this size, until
  // its lines fit (remote texts of any length).
  int minFontSize = 0;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  FontFamily font = FontFamily::Text;
  // The outline's width in layout units (0: none) and its colour; the shadow's drop in layout units
  // (0: none), drawn in the outline's colour, half as opaque.
  float outline = 0.0f;
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  float shadow = 0.0f;
};
