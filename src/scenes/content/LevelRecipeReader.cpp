#include "scenes/content/LevelRecipeReader.h"

#include "scenes/content/JsonFieldReader.h"
#include "scenes/content/ModuleReader.h"
#include "scenes/content/RecipeNames.h"

#include <spdlog/fmt/fmt.h>

namespace {

std::string ModuleContext(const std::string& levelWhere, std::size_t index, const TrackModule& module) {
  return fmt::format("{}, module {} (\"{}\")", levelWhere, index + 1, RecipeNames::Name(module.kind));
}

// The order of the modules matters where the race's trigger handling does: a jump is only seen after
// the first obstacle zone, and it needs ground to leave from. Letting go drops the animal only between
// the first two "InAir" triggers of a race, so over any later gap it would halt in mid-air: a level
// has one open gap at most, and the later crossings are bridges.
void CheckOrder(const LevelRecipe& level, const std::string& where, std::vector<std::string>& errors) {
  bool obstacleSeen = false;
  bool gapSeen = false;
  for (std::size_t i = 0; i < level.modules.size(); ++i) {
    const TrackModule& module = level.modules[i];
    obstacleSeen = obstacleSeen || IsObstacle(module.kind);
    if (module.kind != ModuleKind::gap) continue;
    if (!obstacleSeen)
      errors.push_back(ModuleContext(where, i, module) + ": a jump gap must come after the level's first obstacle");
    else if (level.modules[i - 1].kind == ModuleKind::gap)
      errors.push_back(ModuleContext(where, i, module) + ": a jump gap must not follow another gap");
    else if (gapSeen)
      errors.push_back(ModuleContext(where, i, module) +
                       ": only a level's first jump gap may be open; make this one a \"bridge\"");
    gapSeen = true;
  }
  if (!obstacleSeen) errors.push_back(where + ": a level needs at least one obstacle");
}

}  // namespace

std::optional<LevelRecipe> LevelRecipeReader::Read(const nlohmann::json& entry, const std::string& fileName,
                                                   int levelNumber, std::vector<std::string>& errors) {
  const std::string where = fmt::format("{}: level {}", fileName, levelNumber);
  if (!entry.is_object()) {
    errors.push_back(where + ": must be an object with \"theme\" and \"modules\"");
    return std::nullopt;
  }
  const std::size_t before = errors.size();
  JsonFieldReader fields(entry, where, errors);
  LevelRecipe level;
  if (fields.Has("theme"))
    level.theme = fields.Choice("theme", RecipeNames::Themes(), Theme::meadow);
  else
    fields.Fail("theme", "is missing");
  level.aiSpeed = fields.Number("aiSpeed", 18.0f, 20.0f, level.aiSpeed);
  level.randomAiSpeed = fields.Flag("randomAiSpeed", false);
  level.randomAiStop = fields.Flag("randomAiStop", false);
  if (const nlohmann::json* modules = fields.Array("modules")) {
    if (modules->empty() || modules->size() > kMostModules)
      fields.Fail("modules", fmt::format("must hold 1 to {} modules, got {}", kMostModules, modules->size()));
    for (std::size_t i = 0; i < modules->size() && i < kMostModules; ++i) {
      const std::string context = fmt::format("{}, module {}", where, i + 1);
      if (auto module = ModuleReader::Read((*modules)[i], context, errors)) level.modules.push_back(*module);
    }
  }
  fields.RejectUnknown();
  if (errors.size() != before) return std::nullopt;
  CheckOrder(level, where, errors);
  if (errors.size() != before) return std::nullopt;
  return level;
}
