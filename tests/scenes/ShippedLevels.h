#pragma once
// The levels.json the game ships with, loaded once for every test that builds from it.
#include "scenes/content/LevelCatalog.h"

#include <filesystem>

inline std::filesystem::path ShippedLevelsFile() { return std::filesystem::path(AR_SOURCE_DIR) / "assets/levels.json"; }

// Null when the shipped file does not load; LevelCatalogTest reports why.
inline const LevelCatalog* ShippedLevels() {
  static const LevelCatalog::Result loaded = LevelCatalog::Load(AssetFiles(ShippedLevelsFile().parent_path()));
  return loaded.catalog ? &*loaded.catalog : nullptr;
}
