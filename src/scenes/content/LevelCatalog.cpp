/*
 * Turns the text of the level file into a catalogue, in three steps: parse the JSON, read the two
 * arrays, then decide what may be handed out. All readers append to the one error list in the
 * result, and the level reader also counts how many of those errors came from inside levels.
 * Comparing that count with the list's size tells a file with some bad levels from a file that is
 * wrong as a whole.
 */
#include "scenes/content/LevelCatalog.h"

#include "scenes/content/JsonFieldReader.h"
#include "scenes/content/LevelRecipeReader.h"

#include <spdlog/fmt/fmt.h>
#include <nlohmann/json.hpp>

namespace {

constexpr int kMostCoins = 100000;

std::vector<int> ReadRewards(const nlohmann::json& list, const std::string& fileName, JsonFieldReader& fields,
                             std::vector<std::string>& errors) {
  // This error and those below are not counted as level faults, so a single bad reward withholds
  // the catalogue altogether.
  if (list.size() != LevelCatalog::kLevelCount)
    fields.Fail("levelRewards",
                fmt::format("must hold {} entries, one per level, got {}", LevelCatalog::kLevelCount, list.size()));
  std::vector<int> rewards;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& entry = list[i];
    // The 64-bit read comes before the narrowing to int, so 5000000000 is refused instead of
    // wrapping into range. A number written as 5.0 is no integer to the parser and is refused too.
    if (entry.is_number_integer() && entry.get<std::int64_t>() >= 1 && entry.get<std::int64_t>() <= kMostCoins)
      rewards.push_back(entry.get<int>());
    else
      errors.push_back(fmt::format("{}: levelRewards entry {}: must be a whole number of coins from 1 to {}, got {}",
                                   fileName, i + 1, kMostCoins, JsonFieldReader::Shown(entry)));
  }
  return rewards;
}

// Each level is read on its own: a fault inside one becomes that level's reason to stay locked, and
// counts among the level faults.
std::vector<LevelRecipe> ReadLevels(const nlohmann::json& list, const std::string& fileName, JsonFieldReader& fields,
                                    std::vector<std::string>& errors, std::vector<std::string>& faults,
                                    std::size_t& levelErrors) {
  if (list.size() != LevelCatalog::kLevelCount)
    fields.Fail("levels", fmt::format("must hold {} levels, got {}", LevelCatalog::kLevelCount, list.size()));
  std::vector<LevelRecipe> levels;
  for (std::size_t i = 0; i < list.size() && i < LevelCatalog::kLevelCount; ++i) {
    // Marks where this level's messages begin. With 3 errors already listed and 2 added here,
    // `errors.at(3)` is the level's reason and the count grows by 2.
    const std::size_t before = errors.size();
    std::optional<LevelRecipe> level = LevelRecipeReader::Read(list[i], fileName, static_cast<int>(i) + 1, errors);
    // A failed level still takes its place with an empty recipe, so entry n - 1 stays level n in
    // both lists.
    levels.push_back(level.value_or(LevelRecipe{}));
    faults.push_back(level ? std::string() : errors.at(before));
    levelErrors += errors.size() - before;
  }
  return levels;
}

}  // namespace

LevelCatalog::Result LevelCatalog::Parse(std::string_view text, std::string_view fileName) {
  Result result;
  const std::string file(fileName);
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // A syntax error, or a number too large for a double (out of range, not a parse error).
    result.errors.push_back(fmt::format("{}: not valid JSON: {}", file, error.what()));
    return result;
  }
  if (!document.is_object()) {
    result.errors.push_back(file + ": must be an object with \"levels\" and \"levelRewards\"");
    return result;
  }
  JsonFieldReader fields(document, file, result.errors);
  LevelCatalog catalog;
  std::size_t levelErrors = 0;
  if (const nlohmann::json* levels = fields.Array("levels"))
    catalog.levels_ = ReadLevels(*levels, file, fields, result.errors, catalog.faults_, levelErrors);
  if (const nlohmann::json* rewards = fields.Array("levelRewards"))
    catalog.levelRewards_ = ReadRewards(*rewards, file, fields, result.errors);
  fields.RejectUnknown();
  // With 3 errors, all 3 from levels, the catalogue goes out with those levels locked; a fourth
  // from a missing array or an unknown key leaves only the errors.
  if (result.errors.empty())
    result.catalog = std::move(catalog);
  else if (result.errors.size() == levelErrors)
    result.withLockedLevels = std::move(catalog);
  return result;
}

LevelCatalog::Result LevelCatalog::Load(const AssetFiles& assets) {
  const FileRead read = assets.Read(kFileName);
  if (!read.Ok()) {
    Result unread;
    unread.errors.push_back(fmt::format("{}: {}", kFileName, read.reason));
    return unread;
  }
  return Parse(read.bytes, kFileName);
}
