#pragma once
// Reads one track module of a level recipe. Every fault becomes an error naming the level, the module
// and the field, so a designer can fix a whole file in one pass.
#include "scenes/content/LevelRecipe.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

class ModuleReader {
public:
  // `context` begins each message and names the module: `levels.json: level 7, module 3`.
  static std::optional<TrackModule> Read(const nlohmann::json& entry, const std::string& context,
                                         std::vector<std::string>& errors);
};
