#pragma once
// The shown UI of one frame as triangles in screen pixels (from the bottom-left, y up), in drawing
// order, grouped into runs that draw alike: plain colour, a sprite's picture, or text from the glyph
// atlas, each with its radial fill. Every element is drawn at its colour's alpha times the opacity of
// the groups above it; an element that ends up fully transparent is left out.
#include "platform/render/gles/GlyphAtlas.h"
#include "platform/ui/UiNode.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <vector>

class Image;
class Text;
struct Sprite;

struct UiVertex {
  glm::vec2 position{0.0f};
  // Over an element's rect from its top-left (0, 0) to its bottom-right (1, 1), as pictures are
  // stored; for text, the glyph's place in the atlas.
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
};

enum class UiPaint { Colour, Sprite, Text };

struct UiRun {
  UiPaint paint = UiPaint::Colour;
  std::shared_ptr<const Sprite> sprite;  // for a picture
  // The part of a full turn shown, clockwise from the top; 1 shows everything.
  float radialFill = 1.0f;
  std::size_t first = 0;
  std::size_t count = 0;
};

class UiBatch {
public:
  // Without an atlas (no font) texts are left out.
  explicit UiBatch(GlyphAtlas* atlas) : atlas_(atlas) {}

  void Build(const std::vector<UiNode>& nodes);
  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  const std::vector<UiRun>& Runs() const { return runs_; }

private:
  void AddImage(const UiNode& node, const Image& image);
  void AddText(const UiNode& node, const Text& text);
  // Corners bottom-left, top-left, top-right, bottom-right, as UiRect::Corners gives them.
  void AddQuad(const UiRun& kind, const std::array<glm::vec2, 4>& corners, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
               glm::vec4 color);

  GlyphAtlas* atlas_;
  std::vector<UiVertex> vertices_;
  std::vector<UiRun> runs_;
};
