#pragma once
// A TrueType font read with stb_truetype: the metrics text layout needs and the signed-distance
// pictures of single glyphs that the glyph atlas keeps. Sizes are "em" sizes: a font size of 24 makes
// the font's em square 24 units tall.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class MappedFile;

struct GlyphPicture {
  int width = 0;
  int height = 0;
  // From the pen position on the baseline to the picture's top-left corner, y down.
  int offsetX = 0;
  int offsetY = 0;
  std::vector<std::uint8_t> distances;  // rows from the top; 128 on the outline, more inside
};

class FontFace {
public:
  // The first of the files that holds a font; null, logged, when none does.
  static std::unique_ptr<FontFace> LoadFirst(const std::vector<std::filesystem::path>& candidates);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // For an em of 1: how far the tallest glyphs rise above the baseline and the lowest fall below it
  // (positive), and the room between lines.
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }
  float LineGap() const { return lineGap_; }
  // The pen's advance after the glyph, and the kerning between two glyphs, for an em of 1.
  float Advance(char32_t codepoint) const;
  float Kerning(char32_t left, char32_t right) const;

  // The glyph at an em of `em` pixels, with `padding` pixels of falling distance around its outline.
  // Empty for a glyph without an outline (a space).
  GlyphPicture Picture(char32_t codepoint, float em, int padding) const;

private:
  FontFace() = default;

  struct Info;
  std::unique_ptr<MappedFile> file_;
  std::unique_ptr<Info> info_;
  float unitsPerEm_ = 1.0f;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float lineGap_ = 0.0f;
};
