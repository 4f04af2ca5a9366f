#pragma once
// The game's font as the program finds it: in the assets folder the build puts beside it.
#include "platform/render/gles/FontFace.h"
#include "platform/render/gles/GlesRenderer.h"

#include <filesystem>
#include <memory>

inline std::filesystem::path ProgramAssetsFolder() { return std::filesystem::path(AR_PROGRAM).parent_path() / "assets"; }

inline const FontFace& TestFont() {
  static const std::unique_ptr<FontFace> font = FontFace::LoadFirst(GlesRenderer::FontFiles(ProgramAssetsFolder()));
  if (!font) throw std::runtime_error("expected the game's font in the build's assets folder");
  return *font;
}
