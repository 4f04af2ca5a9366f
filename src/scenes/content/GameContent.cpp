#include "scenes/content/GameContent.h"

#include <algorithm>

GameContent::LoadResult GameContent::Load(const std::filesystem::path& assetsFolder) {
  // Both files are read in full, so one start-up reports every problem of the data at once.
  AnimalCatalog::LoadResult animals = AnimalCatalog::Load(assetsFolder / kAnimalsFile);
  LevelCatalog::Result levels = LevelCatalog::Load(assetsFolder / kLevelsFile);
  LoadResult result;
  std::optional<LevelCatalog>& playable = levels.catalog ? levels.catalog : levels.withLockedLevels;
  const bool anyLevelPlays =
      playable && std::any_of(playable->Faults().begin(), playable->Faults().end(), [](const std::string& fault) {
        return fault.empty();
      });
  if (animals.catalog && anyLevelPlays) {
    result.content = GameContent(std::move(*animals.catalog), std::move(*playable));
    result.lockedLevels = std::move(levels.errors);
    return result;
  }
  result.errors = std::move(animals.errors);
  result.errors.insert(result.errors.end(), levels.errors.begin(), levels.errors.end());
  return result;
}

std::filesystem::path GameContent::AssetsFolderBeside(const std::filesystem::path& program) {
  return program.parent_path() / kAssetsFolderName;
}

int GameContent::AnimalCount(AnimalType family) const { return static_cast<int>(animals_.Of(family).animals.size()); }

int GameContent::LevelCount() const { return static_cast<int>(levels_.Levels().size()); }
