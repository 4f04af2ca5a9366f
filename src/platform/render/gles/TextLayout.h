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

// The lines a text is set in and their size.
struct FittedText {
  float size = 0.0f;
  std::vector<std::u32string> lines;
};

class TextLayout {
public:
  static std::vector<GlyphQuad> Layout(std::string_view text, float fontSize, TextAnchor alignment, glm::vec2 rectMin,
                                       glm::vec2 rectMax, GlyphAtlas& atlas);
  // The same for lines already broken.
  static std::vector<GlyphQuad> LayoutLines(const std::vector<std::u32string>& lines, float fontSize,
                                            TextAnchor alignment, glm::vec2 rectMin, glm::vec2 rectMax,
                                            GlyphAtlas& atlas);

  // UTF-8 to code points; a broken sequence reads as U+FFFD.
  static std::u32string Decode(std::string_view utf8);
  // The lines the text is set in for a rect `width` wide.
  static std::vector<std::u32string> Lines(const std::u32string& text, float fontSize, float width,
                                           const FontFace& face);
  static float Width(const std::u32string& line, float fontSize, const FontFace& face);
  // How tall `lines` lines of the face are at the size.
  static float BlockHeight(std::size_t lines, float fontSize, const FontFace& face);
  // How a text is set in a rect of `rectSize`: at `fontSize` in the lines it wraps to; or, for a text
  // that may shrink (`minSize` above 0), at the largest whole size from `fontSize` down to `minSize`
  // at which its lines fit the rect, and when even `minSize` is too large, in as many lines as fit,
  // the last ending in an ellipsis.
  static FittedText Fit(const std::u32string& text, float fontSize, float minSize, glm::vec2 rectSize,
                        const FontFace& face);
};
