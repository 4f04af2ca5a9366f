#include "platform/render/gles/FontFace.h"

#include <spdlog/spdlog.h>
#include <stb/stb_truetype.h>

#include <fstream>

struct FontFace::Info {
  stbtt_fontinfo font;
};

std::unique_ptr<FontFace> FontFace::LoadFirst(const std::vector<std::filesystem::path>& candidates) {
  for (const std::filesystem::path& path : candidates) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) continue;
    // Read whole into a buffer of its exact size: the font is kept for the life of the renderer.
    const std::streamoff size = file.tellg();
    if (size <= 0) continue;
    std::unique_ptr<FontFace> face(new FontFace);
    face->file_.resize(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(face->file_.data()), size)) continue;
    face->info_ = std::make_unique<Info>();
    const int offset = stbtt_GetFontOffsetForIndex(face->file_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info_->font, face->file_.data(), offset)) {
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
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(left), static_cast<int>(right))) /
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
