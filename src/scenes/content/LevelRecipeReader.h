#pragma once
// Reads one level of levels.json: its settings and its modules, with every fault reported as an error
// that names the level (and the module and field where there is one).
#include "scenes/content/LevelRecipe.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

class LevelRecipeReader {
public:
  static constexpr int kMostModules = 60;

  // `fileName` begins each message; `levelNumber` counts from 1.
  static std::optional<LevelRecipe> Read(const nlohmann::json& entry, const std::string& fileName, int levelNumber,
                                         std::vector<std::string>& errors);
};
