#pragma once
// The animals.json the game ships with, loaded once for every test that builds from it.
#include "scenes/content/AnimalCatalog.h"

#include <filesystem>

inline std::filesystem::path ShippedAnimalsFile() {
  return std::filesystem::path(AR_SOURCE_DIR) / "assets/animals.json";
}

inline AssetFiles ShippedAssets() { return AssetFiles(std::filesystem::path(AR_SOURCE_DIR) / "assets"); }

// Null when the shipped file does not load; AnimalCatalogTest reports why.
inline const AnimalCatalog* ShippedAnimals() {
  static const AnimalCatalog::LoadResult loaded = AnimalCatalog::Load(ShippedAssets());
  return loaded.catalog ? &*loaded.catalog : nullptr;
}
