/*
 * Turns UTF-8 text into glyph rectangles in a space where y points up. Decode yields code points,
 * Lines splits them at newlines and wraps each paragraph, and LayoutLines places the result in a
 * rectangle; Layout runs the three in turn. Fit picks a size as well, and returns it with its
 * lines in the form LayoutLines takes. Font metrics are per unit of font size and are scaled on
 * use. Width and LayoutLines add up the same advances and kerning, so a line is drawn as wide as
 * it was measured.
 */
#include "platform/render/gles/TextLayout.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

enum class Column { Left, Centre, Right };
enum class Row { Top, Middle, Bottom };

Column ColumnOf(TextAnchor alignment) {
  switch (alignment) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft: return Column::Left;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return Column::Right;
    default: return Column::Centre;
  }
}

Row RowOf(TextAnchor alignment) {
  switch (alignment) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight: return Row::Top;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return Row::Bottom;
    default: return Row::Middle;
  }
}

// One line of a paragraph, wrapped word by word; a word longer than the width keeps a line of its own.
void Wrap(const std::u32string& paragraph, float fontSize, float width, const FontFace& face,
          std::vector<std::u32string>& lines) {
  std::u32string line;
  std::size_t start = 0;
  // `<=` gives an empty paragraph one pass, and so one empty line. After the last word `start` is
  // size + 1, which ends the loop.
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(U' ', start);
    if (end == std::u32string::npos) end = paragraph.size();
    const std::u32string word = paragraph.substr(start, end - start);
    // An empty line takes the word without a space, so spaces that open a paragraph vanish, while
    // a double space between words stays.
    const std::u32string longer = line.empty() ? word : line + U' ' + word;
    // The joined line is measured afresh because kerning acts across the space too.
    if (!line.empty() && TextLayout::Width(longer, fontSize, face) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    start = end + 1;
  }
  lines.push_back(line);
}

}  // namespace

std::u32string TextLayout::Decode(std::string_view utf8) {
  std::u32string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte's top bits give the length: 0 is one byte, 110 two, 1110 three, 11110 four.
    // Others, such as a stray continuation byte, give 0.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > utf8.size()) {
      text.push_back(kReplacement);
      ++i;
      continue;
    }
    // Keeps the lead's payload bits. For C3 A9 the mask is 0x7F >> 2 = 0x1F, leaving 3; the next
    // byte adds 0x29, giving (3 << 6) | 0x29 = 0xE9.
    char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = valid && (next & 0xC0) == 0x80;
      codepoint = (codepoint << 6) | (next & 0x3F);
    }
    text.push_back(valid ? codepoint : kReplacement);
    // After a broken sequence only the lead is skipped, so C3 followed by "a" gives a replacement
    // and then the "a".
    i += valid ? length : 1;
  }
  return text;
}

float TextLayout::Width(const std::u32string& line, float fontSize, const FontFace& face) {
  float width = 0.0f;
  for (std::size_t i = 0; i < line.size(); ++i) {
    width += face.Advance(line[i]);
    if (i + 1 < line.size()) width += face.Kerning(line[i], line[i + 1]);
  }
  return width * fontSize;
}

std::vector<std::u32string> TextLayout::Lines(const std::u32string& text, float fontSize, float width,
                                              const FontFace& face) {
  std::vector<std::u32string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(U'\n', start);
    std::u32string paragraph = text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
    // Makes "\r\n" break a line just as "\n" does, leaving no carriage return to measure or draw.
    std::erase(paragraph, U'\r');
    Wrap(paragraph, fontSize, width, face, lines);
    // Checked after wrapping, so text that is empty or ends in a newline still gets its last,
    // empty line. The result is never empty, which Fit relies on when it takes the last line.
    if (end == std::u32string::npos) break;
    start = end + 1;
  }
  return lines;
}

float TextLayout::BlockHeight(std::size_t lines, float fontSize, const FontFace& face) {
  // The gap lies only between lines. With ascent 0.8, descent 0.2, gap 0.1 and size 20, three
  // lines take 1.1 * 20 * 3 - 2 = 64.
  return (face.Ascent() + face.Descent() + face.LineGap()) * fontSize * static_cast<float>(lines) -
         face.LineGap() * fontSize;
}

FittedText TextLayout::Fit(const std::u32string& text, float fontSize, float minSize, glm::vec2 rectSize,
                           const FontFace& face) {
  // A minimum of zero or less turns fitting off: the text keeps its size, however far it
  // overflows.
  if (minSize <= 0.0f) return {fontSize, Lines(text, fontSize, rectSize.x, face)};
  // From 20 with a minimum of 17.5 this tries 20, 19 and 18, and the code below then takes 17.5.
  for (float size = fontSize; size > minSize; size -= 1.0f) {
    FittedText fitted{size, Lines(text, size, rectSize.x, face)};
    bool fits = BlockHeight(fitted.lines.size(), size, face) <= rectSize.y;
    // Wrapping cannot split a word, so a line may still be too wide although the block is low
    // enough.
    for (const std::u32string& line : fitted.lines) fits = fits && Width(line, size, face) <= rectSize.x;
    if (fits) return fitted;
  }
  FittedText fitted{minSize, Lines(text, minSize, rectSize.x, face)};
  // At the smallest size, lines are dropped from the end until the height fits, but one stays even
  // if it is too tall.
  std::size_t shown = fitted.lines.size();
  while (shown > 1 && BlockHeight(shown, minSize, face) > rectSize.y) --shown;
  if (shown == fitted.lines.size()) return fitted;
  fitted.lines.resize(shown);
  // The cut is marked: words go from the end of the last line until the ellipsis fits after them.
  std::u32string& last = fitted.lines.back();
  while (!last.empty() && Width(last + U"\u2026", minSize, face) > rectSize.x) {
    const std::size_t space = last.find_last_of(U' ');
    // Without a space to cut at, the remaining word goes whole and the ellipsis stands alone.
    last.erase(space == std::u32string::npos ? 0 : space);
  }
  while (!last.empty() && (last.back() == U' ' || last.back() == U',' || last.back() == U'.')) last.pop_back();
  last += U"\u2026";
  return fitted;
}

std::vector<GlyphQuad> TextLayout::Layout(std::string_view text, float fontSize, TextAnchor alignment,
                                          glm::vec2 rectMin, glm::vec2 rectMax, GlyphAtlas& atlas) {
  if (text.empty() || fontSize <= 0.0f) return {};
  return LayoutLines(Lines(Decode(text), fontSize, rectMax.x - rectMin.x, atlas.Face()), fontSize, alignment, rectMin,
                     rectMax, atlas);
}

std::vector<GlyphQuad> TextLayout::LayoutLines(const std::vector<std::u32string>& lines, float fontSize,
                                               TextAnchor alignment, glm::vec2 rectMin, glm::vec2 rectMax,
                                               GlyphAtlas& atlas) {
  std::vector<GlyphQuad> quads;
  if (lines.empty() || fontSize <= 0.0f) return quads;
  const FontFace& face = atlas.Face();

  const float ascent = face.Ascent() * fontSize;
  const float lineHeight = (face.Ascent() + face.Descent() + face.LineGap()) * fontSize;
  const float blockHeight = lineHeight * static_cast<float>(lines.size()) - face.LineGap() * fontSize;
  const Row row = RowOf(alignment);
  // `top` is the block's upper edge. For a rectangle from 0 to 100 and a block of 64, Middle gives
  // (0 + 100 + 64) / 2 = 82, leaving 18 above and below.
  const float top = row == Row::Top      ? rectMax.y
                    : row == Row::Bottom ? rectMin.y + blockHeight
                                         : (rectMin.y + rectMax.y + blockHeight) * 0.5f;
  const Column column = ColumnOf(alignment);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::u32string& line = lines[index];
    const float width = Width(line, fontSize, face);
    // The pen starts on the baseline, one ascent below the line's top, and each further line is
    // one line height lower.
    glm::vec2 pen(column == Column::Left    ? rectMin.x
                  : column == Column::Right ? rectMax.x - width
                                            : (rectMin.x + rectMax.x - width) * 0.5f,
                  top - ascent - lineHeight * static_cast<float>(index));
    for (std::size_t i = 0; i < line.size(); ++i) {
      const AtlasGlyph& glyph = atlas.Glyph(line[i]);
      // A glyph without width, as a space may be, adds no quad but still moves the pen.
      if (glyph.size.x > 0.0f) {
        const glm::vec2 topLeft = pen + glyph.offset * fontSize;
        const glm::vec2 size = glyph.size * fontSize;
        quads.push_back(
            {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}, glyph.uvTopLeft, glyph.uvBottomRight});
      }
      pen.x += face.Advance(line[i]) * fontSize;
      if (i + 1 < line.size()) pen.x += face.Kerning(line[i], line[i + 1]) * fontSize;
    }
  }
  return quads;
}
