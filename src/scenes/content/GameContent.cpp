/*
 * Joins the three loaded catalogs into one content, or their errors into one list. Animals and
 * settings must be free of errors, while levels may be partly faulty as long as one can be played.
 */
#include "scenes/content/GameContent.h"

#include <algorithm>

GameContent::LoadResult GameContent::Load(const AssetFiles& assets) {
  // Every file is read in full, so one start-up reports every problem of the data at once.
  AnimalCatalog::LoadResult animals = AnimalCatalog::Load(assets);
  LevelCatalog::Result levels = LevelCatalog::Load(assets);
  GameSettings::LoadResult settings = GameSettings::Load(assets);
  LoadResult result;
  // Prefers the faultless catalog and falls back to the one with locked levels; being a reference,
  // it lets the chosen one be moved out below.
  std::optional<LevelCatalog>& playable = levels.catalog ? levels.catalog : levels.withLockedLevels;
  // An empty fault text marks a level without faults.
  const bool anyLevelPlays = playable && std::any_of(playable->Faults().begin(), playable->Faults().end(),
                                                     [](const std::string& fault) { return fault.empty(); });
  if (animals.catalog && anyLevelPlays && settings.settings) {
    result.content = GameContent(std::move(*animals.catalog), std::move(*playable), std::move(*settings.settings));
    result.lockedLevels = std::move(levels.errors);
    return result;
  }
  result.errors = std::move(animals.errors);
  result.errors.insert(result.errors.end(), levels.errors.begin(), levels.errors.end());
  result.errors.insert(result.errors.end(), settings.errors.begin(), settings.errors.end());
  return result;
}

int GameContent::AnimalCount(AnimalType family) const { return static_cast<int>(animals_.Of(family).animals.size()); }

int GameContent::LevelCount() const { return static_cast<int>(levels_.Levels().size()); }
