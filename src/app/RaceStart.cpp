/*
 * Checks a race choice against the loaded content, then writes it into the shared Selection; the
 * check comes first, as the hand-over tests nothing.
 */
#include "app/RaceStart.h"

#include "core/FamilyCodes.h"
#include "core/Selection.h"
#include "core/StoredDefaults.h"
#include "scenes/content/GameContent.h"

std::optional<std::string> RefuseRaceChoice(const RaceChoice& choice, const GameContent* content) {
  if (!content) return "the race cannot start: the game data failed its checks (see the errors above)";
  const std::string family(AnimalCatalog::FamilyKey(choice.family));
  const int animals = content->AnimalCount(choice.family);
  // Choices count from 1, so the count itself is valid: of 4 animals, 4 passes and 5 is refused.
  if (choice.animal > animals)
    return "the " + family + " family has " + std::to_string(animals) + " animals, there is no animal " +
           std::to_string(choice.animal);
  if (choice.level > content->LevelCount())
    return "the game has " + std::to_string(content->LevelCount()) + " levels, there is no level " +
           std::to_string(choice.level);
  if (const std::string& fault = content->Levels().Fault(choice.level); !fault.empty())
    return "level " + std::to_string(choice.level) + " cannot be played, its data is damaged: " + fault;
  return std::nullopt;
}

void HandOverRaceChoice(const RaceChoice& choice) {
  Selection::animalTypeIndex = FamilyCodes::ToAnimalTypeIndex(choice.family);
  // The animal is stored from 0 but the level from 1: forest:1:1 gives 0 and 1.
  Selection::animalIndex = choice.animal - 1;
  Selection::levelNumber = choice.level;
  SetStoredDefaults();
}
