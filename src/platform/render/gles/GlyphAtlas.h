#pragma once
// One picture holding the signed-distance glyphs of the font, baked once at a fixed size the first
// time a text needs them; the UI draws text of any size from it, sharp at every scale. The picture
// itself lives only on the GL side: the atlas hands over each newly baked glyph, with its place,
// for the GL side to copy into its texture, and keeps no copy of its own.
#include "platform/render/gles/FontFace.h"

#include <glm/glm.hpp>

#include <unordered_map>
#include <utility>
#include <vector>

struct AtlasGlyph {
  // Where the glyph's picture lies in the atlas: its top-left and bottom-right corners, 0…1.
  glm::vec2 uvTopLeft{0.0f};
  glm::vec2 uvBottomRight{0.0f};
  // For an em of 1, y up: from the pen position on the baseline to the picture's top-left corner,
  // and the picture's size. A glyph without a picture (a space) has size 0.
  glm::vec2 offset{0.0f};
  glm::vec2 size{0.0f};
};

class GlyphAtlas {
public:
  static constexpr int kSize = 1024;
  static constexpr float kBakeEm = 48.0f;
  static constexpr int kPadding = 6;

  // A glyph's distances and the place of their top-left corner in the kSize × kSize picture (rows
  // from the top); everything else in the picture is 0.
  struct Placed {
    int x = 0;
    int y = 0;
    GlyphPicture picture;
  };

  explicit GlyphAtlas(const FontFace& face) : face_(face) {}

  const FontFace& Face() const { return face_; }
  // Baked on first use. Once the atlas is full, further new glyphs show nothing (logged once).
  const AtlasGlyph& Glyph(char32_t codepoint);

  // The glyphs baked since the last call, oldest first.
  std::vector<Placed> TakeNewGlyphs() { return std::exchange(newGlyphs_, {}); }

private:
  bool Place(int width, int height, int& x, int& y);

  const FontFace& face_;
  std::vector<Placed> newGlyphs_;
  std::unordered_map<char32_t, AtlasGlyph> glyphs_;
  // Shelves filled left to right, each as tall as its tallest glyph.
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  bool fullReported_ = false;
};
