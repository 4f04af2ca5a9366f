#pragma once
// The shown UI of one frame as triangles in screen pixels (from the bottom-left, y up), in drawing
// order, grouped into runs that draw alike: plain colour, a sprite's picture, or text from a glyph
// atlas, each with its radial fill. Every element is drawn at its colour's alpha times the opacity of
// the groups above it; an element that ends up fully transparent is left out. A rounded shape carries
// its size and corner radius to the pixels, which cut the corners; its shadow is a blurred copy of the
// shape, drawn first. Texts carry their outline to the pixels; their shadow is drawn first.
#include "platform/render/gles/GlyphAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNode.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <vector>

class Image;
struct Sprite;

struct UiVertex {
  glm::vec2 position{0.0f};
  // Over an element's rect from its top-left (0, 0) to its bottom-right (1, 1), as pictures are
  // stored; for text, the glyph's place in the atlas.
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
  // The point in pixels from the shape's centre, along the shape's own axes.
  glm::vec2 local{0.0f};
  // The shape in pixels: half its width and height, its corner radius, and how softly its edge
  // fades (a shadow's blur). A zero size marks no shape: the quad is drawn whole.
  glm::vec4 shape{0.0f};
  // Text only: the outline's colour and its width in the atlas's distance units (0: none).
  glm::vec4 outlineColor{0.0f};
  float outline = 0.0f;
};

enum class UiPaint { Colour, Sprite, Text };

struct UiRun {
  UiPaint paint = UiPaint::Colour;
  std::shared_ptr<const Sprite> sprite;  // for a picture
  FontFamily font = FontFamily::Text;    // for text: which atlas
  // The part of a full turn shown, clockwise from the top; 1 shows everything.
  float radialFill = 1.0f;
  std::size_t first = 0;
  std::size_t count = 0;
};

class UiBatch {
public:
  // The atlases of the text face and the display face; without one, its texts are set in the other,
  // and without either, texts are left out.
  UiBatch(GlyphAtlas* text, GlyphAtlas* display) : atlases_{text, display} {}

  void Build(const std::vector<UiNode>& nodes);
  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  const std::vector<UiRun>& Runs() const { return runs_; }

  // The atlas a text of `font` is set in, or null.
  GlyphAtlas* AtlasOf(FontFamily font) const;

private:
  // A shape's quad: its rect in layout units, how far its quad reaches out past the rect, and how its
  // pixels are cut and coloured.
  struct ShapeQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 offset{0.0f};
    float reach = 0.0f;
    float radius = 0.0f;
    float softness = 0.0f;
    glm::vec4 bottom{1.0f};
    glm::vec4 top{1.0f};
  };

  void AddImage(const UiNode& node, const Image& image);
  void AddText(const UiNode& node, const Text& text);
  void AddShape(const UiRun& kind, const UiRect& rect, const ShapeQuad& quad);
  // Corners bottom-left, top-left, top-right, bottom-right, as UiRect::Corners gives them.
  void AddQuad(const UiRun& kind, const std::array<UiVertex, 4>& corners);

  std::array<GlyphAtlas*, 2> atlases_;
  std::vector<UiVertex> vertices_;
  std::vector<UiRun> runs_;
};
