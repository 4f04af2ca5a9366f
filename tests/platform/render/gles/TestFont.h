#pragma once
// The game's faces as the program finds them: in the assets folder the build puts beside it.
#include "platform/render/gles/FontFace.h"
#include "platform/render/gles/GlesRenderer.h"

#include <filesystem>
#include <memory>

inline std::filesystem::path ProgramAssetsFolder() {
  return std::filesystem::path(AR_PROGRAM).parent_path() / "assets";
}

inline const FontFace& TestFont() {
  static const std::unique_ptr<FontFace> font =
      FontFace::LoadFirst(GlesRenderer::GameFonts(AssetFiles(ProgramAssetsFolder())).text);
  if (!font) throw std::runtime_error("expected the game's text face in the build's assets folder");
  return *font;
}

inline const FontFace& TestDisplayFont() {
  static const std::unique_ptr<FontFace> font =
      FontFace::LoadFirst(GlesRenderer::GameFonts(AssetFiles(ProgramAssetsFolder())).display);
  if (!font) throw std::runtime_error("expected the game's display face in the build's assets folder");
  return *font;
}
