#pragma once
// One picture holding the signed-distance glyphs of the font, baked once at a fixed size the first
// time a text needs them; the UI draws text of any size from it, sharp at every scale. The picture
// itself lives only on the GL side: the atlas hands over each newly baked glyph, with its place,
// for the GL side to copy into its texture, and keeps no copy of its own. It starts a quarter as
// tall as it may grow and doubles its height when its shelves run out, so a game that shows few
// characters keeps a small texture; growing keeps every glyph where it was, in pixels, and hands
// every glyph over again for the GL side's new, taller texture.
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
  static constexpr int kWidth = 1024;
  static constexpr int kStartHeight = 256;
  static constexpr int kMaxHeight = 1024;
  static constexpr float kBakeEm = 48.0f;
  static constexpr int kPadding = 6;

  // A glyph's distances and the place of their top-left corner in the picture (rows from the top);
  // everything else in the picture is 0.
  struct Placed {
    int x = 0;
    int y = 0;
    GlyphPicture picture;
  };

  explicit GlyphAtlas(const FontFace& face) : face_(face) {}

  const FontFace& Face() const { return face_; }
  // Baked on first use. Once the atlas is full, further new glyphs show nothing (logged once). A
  // glyph's corners hold until the atlas next grows.
  const AtlasGlyph& Glyph(char32_t codepoint);
  // The picture's height now: kWidth wide, this tall.
  int Height() const { return height_; }

  // The glyphs baked since the last call, oldest first; after the atlas has grown, every glyph it
  // holds.
  std::vector<Placed> TakeNewGlyphs() { return std::exchange(newGlyphs_, {}); }

private:
  bool Place(int width, int height, int& x, int& y);
  // Doubles the picture's height; the glyphs' corners move to where their pixels now lie, and every
  // glyph is baked again to be handed over.
  void Grow();

  const FontFace& face_;
  std::vector<Placed> newGlyphs_;
  std::unordered_map<char32_t, AtlasGlyph> glyphs_;
  // Where each glyph with a picture was placed, in the order of placing.
  std::vector<std::pair<char32_t, glm::ivec2>> placed_;
  // Shelves filled left to right, each as tall as its tallest glyph.
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  int height_ = kStartHeight;
  bool fullReported_ = false;
};
