// Any text as levels.json: either a catalogue of 20 playable levels or at least one error, never both.
#include "scenes/content/LevelCatalog.h"
#include "scenes/content/LevelRecipeReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Aborting turns a broken rule into a crash, which makes the fuzzer keep the input that caused it;
// being noreturn, it lets the checks below carry on without an else.
[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "levels.json reading broke its promise: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const LevelCatalog::Result result = LevelCatalog::Parse(text);
  // Both sides are true for a catalogue with errors and both false for neither, so equality is the
  // failure: no catalogue and one error gives false == true, which passes.
  if (result.catalog.has_value() == !result.errors.empty()) Broken("a catalogue and errors, or neither");
  for (const std::string& error : result.errors)
    if (!error.starts_with(LevelCatalog::kFileName)) Broken("an error that does not name the file");
  // Refused text is an ordinary outcome; its errors were already checked above.
  if (!result.catalog) return 0;
  const LevelCatalog& catalog = *result.catalog;
  if (catalog.Levels().size() != LevelCatalog::kLevelCount) Broken("a catalogue without every level");
  if (catalog.LevelRewards().size() != LevelCatalog::kLevelCount) Broken("a catalogue without every reward");
  for (const LevelRecipe& level : catalog.Levels())
    if (level.modules.empty() || level.modules.size() > LevelRecipeReader::kMostModules)
      Broken("a level with too few or too many modules");
  return 0;
}
