#pragma once
// Places the glyphs of a UI text in its rect: lines broken at newlines and wrapped at spaces to the
// rect's width, each line aligned left, centred or right, the block aligned to the top, middle or
// bottom. Works in the text's layout units, y up; the UI pass maps the quads to the screen.
#include "platform/render/gles/GlyphAtlas.h"
#include "platform/ui/Text.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

struct GlyphQuad {
  glm::vec2 min{0.0f};  // bottom-left
  glm::vec2 max{0.0f};  // top-right
  glm::vec2 uvTopLeft{0.0f};
  glm::vec2 uvBottomRight{0.0f};
};

class TextLayout {
public:
  static std::vector<GlyphQuad> Layout(std::string_view text, float fontSize, TextAnchor alignment, glm::vec2 rectMin,
                                       glm::vec2 rectMax, GlyphAtlas& atlas);

  // UTF-8 to code points; a broken sequence reads as U+FFFD.
  static std::u32string Decode(std::string_view utf8);
  // The lines the text is set in for a rect `width` wide.
  static std::vector<std::u32string> Lines(const std::u32string& text, float fontSize, float width, const FontFace& face);
  static float Width(const std::u32string& line, float fontSize, const FontFace& face);
};
