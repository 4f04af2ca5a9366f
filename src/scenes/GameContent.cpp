/*
 * Reads the animal and level files into one `GameContent` and works out where the assets folder
 * lies. Animal errors come before level errors in the joined list, and a single error from either
 * file leaves `content` empty.
 */
#include "scenes/GameContent.h"

GameContent::LoadResult GameContent::Load(const std::filesystem::path& assetsFolder) {
  // Both files are read in full, so one start-up reports every problem of the data at once.
  AnimalCatalog::LoadResult animals = AnimalCatalog::Load(assetsFolder / kAnimalsFile);
  LevelCatalog::Result levels = LevelCatalog::Load(assetsFolder / kLevelsFile);
  LoadResult result;
  result.errors = std::move(animals.errors);
  result.errors.insert(result.errors.end(), levels.errors.begin(), levels.errors.end());
  if (result.errors.empty() && animals.catalog && levels.catalog)
    result.content = GameContent(std::move(*animals.catalog), std::move(*levels.catalog));
  return result;
}

// `/games/run/game` gives `/games/run/assets`; a bare `game` has an empty parent and gives the
// relative `assets`.
std::filesystem::path GameContent::AssetsFolderBeside(const std::filesystem::path& program) {
  return program.parent_path() / kAssetsFolderName;
}

int GameContent::AnimalCount(AnimalType family) const { return static_cast<int>(animals_.Of(family).animals.size()); }

int GameContent::LevelCount() const { return static_cast<int>(levels_.Levels().size()); }
