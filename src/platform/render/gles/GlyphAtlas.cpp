#include "platform/render/gles/GlyphAtlas.h"

#include <spdlog/spdlog.h>

#include <algorithm>

const AtlasGlyph& GlyphAtlas::Glyph(char32_t codepoint) {
  const auto found = glyphs_.find(codepoint);
  if (found != glyphs_.end()) return found->second;

  AtlasGlyph& glyph = glyphs_[codepoint];
  GlyphPicture picture = face_.Picture(codepoint, kBakeEm, kPadding);
  if (picture.distances.empty()) return glyph;
  int x = 0, y = 0;
  if (!Place(picture.width, picture.height, x, y)) {
    if (!fullReported_) spdlog::error("The glyph atlas is full: new characters are left out of texts");
    fullReported_ = true;
    return glyph;
  }
  const float atlas = static_cast<float>(kSize);
  glyph.uvTopLeft = glm::vec2(x, y) / atlas;
  glyph.uvBottomRight = glm::vec2(x + picture.width, y + picture.height) / atlas;
  glyph.offset = glm::vec2(picture.offsetX, -picture.offsetY) / kBakeEm;
  glyph.size = glm::vec2(picture.width, picture.height) / kBakeEm;
  newGlyphs_.push_back({x, y, std::move(picture)});
  return glyph;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
  // A pixel between glyphs keeps filtering from bleeding one into the next.
  constexpr int kGap = 1;
  if (shelfX_ + width > kSize) {
    shelfY_ += shelfHeight_ + kGap;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (width > kSize || shelfY_ + height > kSize) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + kGap;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}
