/*
 * Bakes each character on its first request, packs it into shelves and queues its pixels for the
 * GL side. Glyph asks Place for room, and Place may call Grow, which rescales stored corners and
 * refills the queue.
 */
#include "platform/render/gles/GlyphAtlas.h"

#include <spdlog/spdlog.h>

#include <algorithm>

const AtlasGlyph& GlyphAtlas::Glyph(char32_t codepoint) {
  const auto found = glyphs_.find(codepoint);
  if (found != glyphs_.end()) return found->second;

  // Stored before baking, so a space or a glyph that found no room is remembered as empty and not
  // tried again.
  AtlasGlyph& glyph = glyphs_[codepoint];
  GlyphPicture picture = face_.Picture(codepoint, kBakeEm, kPadding);
  if (picture.distances.empty()) return glyph;
  int x = 0, y = 0;
  if (!Place(picture.width, picture.height, x, y)) {
    if (!fullReported_) spdlog::error("The glyph atlas is full: new characters are left out of texts");
    fullReported_ = true;
    return glyph;
  }
  // Read only after Place, which may have changed the height.
  const glm::vec2 atlas(kWidth, height_);
  glyph.uvTopLeft = glm::vec2(x, y) / atlas;
  glyph.uvBottomRight = glm::vec2(x + picture.width, y + picture.height) / atlas;
  glyph.offset = glm::vec2(picture.offsetX, -picture.offsetY) / kBakeEm;
  glyph.size = glm::vec2(picture.width, picture.height) / kBakeEm;
  placed_.emplace_back(codepoint, glm::ivec2(x, y));
  newGlyphs_.push_back({x, y, std::move(picture)});
  return glyph;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
  // A pixel between glyphs keeps filtering from bleeding one into the next.
  constexpr int kGap = 1;
  if (shelfX_ + width > kWidth) {
    shelfY_ += shelfHeight_ + kGap;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (width > kWidth || shelfY_ + height > kMaxHeight) return false;
  while (shelfY_ + height > height_) Grow();
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + kGap;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

void GlyphAtlas::Grow() {
  // Pixels stay put while the height doubles, so a corner at row 128 of 256 goes from 0.5 to 0.25.
  height_ *= 2;
  for (auto& [codepoint, glyph] : glyphs_) {
    glyph.uvTopLeft.y *= 0.5f;
    glyph.uvBottomRight.y *= 0.5f;
  }
  // Baked again rather than kept: the pictures are wanted only this once, and no copy of the atlas
  // is held on either side.
  newGlyphs_.clear();
  for (const auto& [codepoint, place] : placed_)
    newGlyphs_.push_back({place.x, place.y, face_.Picture(codepoint, kBakeEm, kPadding)});
}
