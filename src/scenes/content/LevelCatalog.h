#pragma once
// The 20 level recipes and the coins each level pays, as read from levels.json. A load answers the
// catalogue, or the list of every fault found, each naming the file, the entry and the field:
//   levels.json: level 7, module 3 ("hammer"): "period" must be a number from 1.5 to 10, got 0
// When every fault lies inside single levels, the load also answers the catalogue with those levels
// locked, each with its first fault as the reason, so the others can still be played.
#include "platform/files/AssetFiles.h"
#include "scenes/content/LevelRecipe.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LevelCatalog {
public:
  static constexpr int kLevelCount = 20;
  static constexpr std::string_view kFileName = "levels.json";

  struct Result;

  // `fileName` begins every message.
  static Result Parse(std::string_view text, std::string_view fileName = kFileName);
  static Result Load(const AssetFiles& assets);

  const std::vector<LevelRecipe>& Levels() const { return levels_; }
  // Level n (from 1) at entry n - 1.
  const LevelRecipe& Level(int levelNumber) const { return levels_.at(static_cast<std::size_t>(levelNumber - 1)); }
  // Coins for winning level n at entry n - 1.
  const std::vector<int>& LevelRewards() const { return levelRewards_; }
  // Why level n (from 1) cannot be played, or empty when it can; its recipe is then an empty track.
  const std::string& Fault(int levelNumber) const { return faults_.at(static_cast<std::size_t>(levelNumber - 1)); }
  // Every level's fault in level order, empty for the playable ones.
  const std::vector<std::string>& Faults() const { return faults_; }

private:
  std::vector<LevelRecipe> levels_;
  std::vector<int> levelRewards_;
  std::vector<std::string> faults_;
};

struct LevelCatalog::Result {
  // Every level playable: no errors.
  std::optional<LevelCatalog> catalog;
  std::vector<std::string> errors;
  // With errors that all lie inside levels: the catalogue with those levels locked.
  std::optional<LevelCatalog> withLockedLevels;
};
