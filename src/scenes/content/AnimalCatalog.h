#pragma once
// The animals of the three families in showroom order, read from animals.json and checked: each
// family holds as many animals as its ownership string has characters, its first animal is free,
// names are unique capitals, and the showroom close-ups name animals of the family.
//
// The file: {"forest": F, "african": F, "farming": F}, each family F {"zoomIndex": [showroom index...],
// "animals": [A...]}, each animal A {"name", "price", "colours", "shape", "call"} holding the fields of
// AnimalEntry (optional ones may be left out; AnimalEntryReader.cpp has their ranges and defaults).
#include "core/AnimalType.h"
#include "platform/files/AssetFiles.h"
#include "scenes/content/AnimalEntry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AnimalCatalog {
public:
  struct Family {
    std::vector<AnimalEntry> animals;
    // Showroom indices of the animals shown with the camera close-up (the tall ones).
    std::vector<int> zoomIndex;
  };
  // Either the catalog or every problem found, each naming the file, the entry and the field.
  struct LoadResult;

  static constexpr std::string_view kFileName = "animals.json";

  static LoadResult Load(const AssetFiles& assets);
  // `fileName` names the data in the messages.
  static LoadResult Parse(std::string_view text, const std::string& fileName = std::string(kFileName));

  // The key of the family in the file: "forest", "african", "farming".
  static std::string_view FamilyKey(AnimalType family);

  const Family& Of(AnimalType family) const;
  // Null when no animal has that name.
  const AnimalEntry* Find(std::string_view name) const;

private:
  std::array<Family, 3> families_;
};

struct AnimalCatalog::LoadResult {
  std::optional<AnimalCatalog> catalog;
  std::vector<std::string> errors;
};
