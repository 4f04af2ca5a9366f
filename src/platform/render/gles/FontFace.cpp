#include "platform/render/gles/FontFace.h"

#include "platform/os/MappedFile.h"

#include <spdlog/spdlog.h>
#include <stb/stb_truetype.h>

#include <cstdint>
#include <span>

struct FontFace::Info {
  stbtt_fontinfo font;
};

namespace {

std::uint32_t BigEndian(std::span<const unsigned char> bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

// stb_truetype reads wherever the file's table directory points: it is only given a file whose
// directory and tables all lie within it, so a cut-short or foreign file is refused, not read past.
bool TablesLieWithin(std::span<const unsigned char> bytes, int offset) {
  constexpr std::size_t kDirectoryHead = 12, kEntry = 16;
  const auto start = static_cast<std::size_t>(offset);
  if (offset < 0 || start + kDirectoryHead > bytes.size()) return false;
  const std::size_t tables = BigEndian(bytes, start + 4, 2);
  if (start + kDirectoryHead + tables * kEntry > bytes.size()) return false;
  for (std::size_t table = 0; table < tables; ++table) {
    const std::size_t entry = start + kDirectoryHead + table * kEntry;
    const std::uint64_t end = std::uint64_t{BigEndian(bytes, entry + 8, 4)} + BigEndian(bytes, entry + 12, 4);
    if (end > bytes.size()) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::LoadFirst(const std::vector<std::filesystem::path>& candidates) {
  for (const std::filesystem::path& path : candidates) {
    // Mapped, not read: the font is kept for the life of the renderer, and only the tables and the
    // outlines of the glyphs drawn are ever read.
    std::unique_ptr<MappedFile> file = MappedFile::Open(path);
    if (!file) continue;
    std::unique_ptr<FontFace> face(new FontFace);
    face->file_ = std::move(file);
    face->info_ = std::make_unique<Info>();
    const std::span<const unsigned char> bytes = face->file_->Bytes();
    const int offset = bytes.size() < 16 ? -1 : stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (!TablesLieWithin(bytes, offset) || !stbtt_InitFont(&face->info_->font, bytes.data(), offset)) {
      spdlog::error("'{}' is not a TrueType font", path.string());
      continue;
    }
    // Unit scale for an em of 1.
    face->unitsPerEm_ = 1.0f / stbtt_ScaleForMappingEmToPixels(&face->info_->font, 1.0f);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&face->info_->font, &ascent, &descent, &lineGap);
    face->ascent_ = static_cast<float>(ascent) / face->unitsPerEm_;
    face->descent_ = static_cast<float>(-descent) / face->unitsPerEm_;
    face->lineGap_ = static_cast<float>(lineGap) / face->unitsPerEm_;
    spdlog::info("Texts are set in '{}'", path.string());
    return face;
  }
  std::string tried;
  for (const auto& path : candidates) tried += (tried.empty() ? "'" : ", '") + path.string() + "'";
  spdlog::error("No font found (looked for {}): texts are not drawn", tried);
  return nullptr;
}

FontFace::~FontFace() = default;

float FontFace::Advance(char32_t codepoint) const {
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&info_->font, static_cast<int>(codepoint), &advance, &bearing);
  return static_cast<float>(advance) / unitsPerEm_;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
  return static_cast<float>(
             stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(left), static_cast<int>(right))) /
         unitsPerEm_;
}

GlyphPicture FontFace::Picture(char32_t codepoint, float em, int padding) const {
  GlyphPicture picture;
  const float scale = stbtt_ScaleForMappingEmToPixels(&info_->font, em);
  // The distance falls from 128 on the outline to 0 at `padding` pixels outside it.
  const float perPixel = 128.0f / static_cast<float>(padding);
  unsigned char* distances =
      stbtt_GetCodepointSDF(&info_->font, scale, static_cast<int>(codepoint), padding, 128, perPixel, &picture.width,
                            &picture.height, &picture.offsetX, &picture.offsetY);
  if (!distances) return GlyphPicture{};
  picture.distances.assign(distances, distances + static_cast<std::size_t>(picture.width) * picture.height);
  stbtt_FreeSDF(distances, nullptr);
  return picture;
}
