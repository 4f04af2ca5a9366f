// Any text as animals.json: either the three families, each as large as it must be, or errors.
#include "core/FamilyCodes.h"
#include "scenes/content/AnimalCatalog.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Parses arbitrary bytes as a catalogue and aborts through Broken, which the fuzzer reports as a
// crash, when a rule of the result fails. Rejected text ends the run early.
[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "animals.json reading broke its promise: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const AnimalCatalog::LoadResult result = AnimalCatalog::Parse(text);
  // The two sides are equal when catalogue and errors are both present or both absent.
  if (result.catalog.has_value() == !result.errors.empty()) Broken("a catalogue and errors, or neither");
  if (!result.catalog) return 0;
  for (AnimalType family : FamilyCodes::families) {
    const AnimalCatalog::Family& animals = result.catalog->Of(family);
    if (static_cast<int>(animals.animals.size()) != FamilyCodes::AnimalCount(family))
      Broken("a family of the wrong size");
    for (const AnimalEntry& animal : animals.animals)
      if (result.catalog->Find(animal.name) != &animal) Broken("an animal that cannot be found by its name");
  }
  return 0;
}
