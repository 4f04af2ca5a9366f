#pragma once
// The game's data, read and checked once at start-up from the packaged files: the animals of the three
// families (animals.json), the 20 levels with their rewards (levels.json) and the settings
// (settings.json). A load answers the content, or every problem of the three files, each naming the
// file, the entry and the field. Faults that lie inside single levels only lock those levels: the
// content comes with them, and the faults are answered apart, as long as one level is left to play.
#include "scenes/content/AnimalCatalog.h"
#include "scenes/content/GameSettings.h"
#include "scenes/content/LevelCatalog.h"

#include <optional>
#include <string>
#include <vector>

class GameContent {
public:
  struct LoadResult;

  static LoadResult Load(const AssetFiles& assets);

  const AnimalCatalog& Animals() const { return animals_; }
  const LevelCatalog& Levels() const { return levels_; }
  const GameSettings& Settings() const { return settings_; }
  // How many animals the family has; how many levels there are.
  int AnimalCount(AnimalType family) const;
  int LevelCount() const;

private:
  GameContent(AnimalCatalog animals, LevelCatalog levels, GameSettings settings)
      : animals_(std::move(animals)), levels_(std::move(levels)), settings_(std::move(settings)) {}

  AnimalCatalog animals_;
  LevelCatalog levels_;
  GameSettings settings_;
};

struct GameContent::LoadResult {
  std::optional<GameContent> content;
  // Without content: why the game cannot start.
  std::vector<std::string> errors;
  // With content: the faults of the levels that stay locked.
  std::vector<std::string> lockedLevels;
};
