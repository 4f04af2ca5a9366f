/*
 * Turns the text of the animal file into a catalog when no rule is broken, and otherwise into a
 * list of errors. Load fetches the bytes for Parse, which opens each family's object and passes it
 * to ReadFamily; there AnimalEntryReader reads the single entries, and the rules between entries
 * are checked afterwards. All of them append to one error list and carry on after a fault, so one
 * run can report many. A single map of first uses travels through the families, which makes names
 * unique across the whole file.
 */
#include "scenes/content/AnimalCatalog.h"

#include "core/FamilyCodes.h"
#include "scenes/content/AnimalEntryReader.h"
#include "scenes/content/JsonFieldReader.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <map>

namespace {

// The enum's numeric value is the index into families_, so a family has to number within its three
// slots.
std::size_t Slot(AnimalType family) { return static_cast<std::size_t>(family); }

// Keeps the accepted indices in file order and skips the faulty ones. A missing list has already
// been reported by Array.
void ReadZoomIndex(JsonFieldReader& family, int animalCount, std::vector<int>& out) {
  const nlohmann::json* list = family.Array("zoomIndex");
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& index = (*list)[i];
    const std::string field = fmt::format("zoomIndex[{}]", i);
    // The kind is tested first because `get` throws on a text or an object. Reading 64 bits keeps
    // a huge number from wrapping into the range: with 5 animals, 4 passes and 5 fails.
    if (!index.is_number_integer() || index.get<std::int64_t>() < 0 || index.get<std::int64_t>() >= animalCount) {
      family.Fail(field, fmt::format("must be an animal of the family, 0 to {}, got {}", animalCount - 1,
                                     JsonFieldReader::Shown(index)));
    } else if (std::find(out.begin(), out.end(), index.get<int>()) != out.end()) {
      family.Fail(field, fmt::format("lists animal {} a second time", index.get<int>()));
    } else {
      out.push_back(index.get<int>());
    }
  }
}

// The animals of one family and the rules they keep together: the family's count, a free first
// animal, and names used nowhere before (`firstUse` holds where each name was first used).
AnimalCatalog::Family ReadFamily(JsonFieldReader& family, AnimalType type, const std::string& fileName,
                                 std::map<std::string, std::string, std::less<>>& firstUse,
                                 std::vector<std::string>& errors) {
  AnimalCatalog::Family out;
  const std::string key(AnimalCatalog::FamilyKey(type));
  const int expected = FamilyCodes::AnimalCount(type);
  if (const nlohmann::json* animals = family.Array("animals")) {
    // A wrong count does not stop the reading, so the entries' own faults are reported too.
    if (static_cast<int>(animals->size()) != expected)
      family.Fail("animals", fmt::format("must hold {} animals, got {}", expected, animals->size()));
    for (std::size_t i = 0; i < animals->size(); ++i) {
      const std::string place = fmt::format("{}[{}]", key, i);
      AnimalEntry animal = AnimalEntryReader::Read((*animals)[i], fmt::format("{}: {}", fileName, place), errors);
      const std::string where = animal.name.empty() ? fmt::format("{}: {}", fileName, place)
                                                    : fmt::format("{}: {} \"{}\"", fileName, place, animal.name);
      // A price that could not be read is 0 here, so it is not reported a second time.
      if (i == 0 && animal.price != 0)
        errors.push_back(
            fmt::format("{}: \"price\" must be 0, the first animal of a family is free, got {}", where, animal.price));
      // A refused name arrives empty; entering it would make two refused names look like
      // duplicates.
      if (!animal.name.empty()) {
        if (auto used = firstUse.find(animal.name); used != firstUse.end())
          errors.push_back(fmt::format("{}: \"name\" is already used by {}", where, used->second));
        else
          firstUse.emplace(animal.name, place);
      }
      out.animals.push_back(std::move(animal));
    }
  }
  // Checked against the expected count, not the count found, so a short list adds no further
  // errors here.
  ReadZoomIndex(family, expected, out.zoomIndex);
  family.RejectUnknown();
  return out;
}

}  // namespace

std::string_view AnimalCatalog::FamilyKey(AnimalType family) {
  switch (family) {
    case AnimalType::forestAnimals: return "forest";
    case AnimalType::africanAnimals: return "african";
    case AnimalType::farmingAnimals: return "farming";
  }
  return "";
}

AnimalCatalog::LoadResult AnimalCatalog::Load(const AssetFiles& assets) {
  const FileRead read = assets.Read(kFileName);
  if (!read.Ok()) return {std::nullopt, {fmt::format("{}: {}", kFileName, read.reason)}};
  return Parse(read.bytes, std::string(kFileName));
}

AnimalCatalog::LoadResult AnimalCatalog::Parse(std::string_view text, const std::string& fileName) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // A syntax error, or a number too large for a double (out of range, not a parse error).
    return {std::nullopt, {fmt::format("{}: not valid JSON: {}", fileName, JsonErrorText(error))}};
  }
  LoadResult result;
  if (!document.is_object()) {
    result.errors.push_back(
        fmt::format("{}: must be an object of the three families, got {}", fileName, document.type_name()));
    return result;
  }

  AnimalCatalog catalog;
  // The reader writes straight into result.errors, so `result` must outlive it.
  JsonFieldReader top(document, fileName, result.errors);
  std::map<std::string, std::string, std::less<>> firstUse;
  for (AnimalType type : FamilyCodes::families)
    if (std::optional<JsonFieldReader> family = top.Object(FamilyKey(type)))
      catalog.families_[Slot(type)] = ReadFamily(*family, type, fileName, firstUse, result.errors);
  top.RejectUnknown();
  // The catalog is handed out only whole: one error anywhere withholds it.
  if (result.errors.empty()) result.catalog = std::move(catalog);
  return result;
}

const AnimalCatalog::Family& AnimalCatalog::Of(AnimalType family) const { return families_.at(Slot(family)); }

// The match is exact, capitals included. The pointer leads into the catalog's own storage and must
// not outlive it.
const AnimalEntry* AnimalCatalog::Find(std::string_view name) const {
  for (const Family& family : families_)
    for (const AnimalEntry& animal : family.animals)
      if (animal.name == name) return &animal;
  return nullptr;
}
