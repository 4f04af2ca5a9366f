#pragma once
// The game's data, read and checked once at start-up from the assets folder: the animals of the three
// families (animals.json) and the 20 levels with their rewards (levels.json). A load answers the
// content, or every problem of both files, each naming the file, the entry and the field. Faults that
// lie inside single levels only lock those levels: the content comes with them, and the faults are
// answered apart, as long as one level is left to play.
#include "scenes/content/AnimalCatalog.h"
#include "scenes/content/LevelCatalog.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class GameContent {
public:
  static constexpr const char* kAssetsFolderName = "assets";
  static constexpr const char* kAnimalsFile = "animals.json";
  static constexpr const char* kLevelsFile = "levels.json";

  struct LoadResult;

  static LoadResult Load(const std::filesystem::path& assetsFolder);
  // Where the build puts the assets: the folder beside the program.
  static std::filesystem::path AssetsFolderBeside(const std::filesystem::path& program);

  const AnimalCatalog& Animals() const { return animals_; }
  const LevelCatalog& Levels() const { return levels_; }
  // How many animals the family has; how many levels there are.
  int AnimalCount(AnimalType family) const;
  int LevelCount() const;

private:
  GameContent(AnimalCatalog animals, LevelCatalog levels) : animals_(std::move(animals)), levels_(std::move(levels)) {}

  AnimalCatalog animals_;
  LevelCatalog levels_;
};

struct GameContent::LoadResult {
  std::optional<GameContent> content;
  // Without content: why the game cannot start.
  std::vector<std::string> errors;
  // With content: the faults of the levels that stay locked.
  std::vector<std::string> lockedLevels;
};
