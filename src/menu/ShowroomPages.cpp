/*
 * Gathers the showroom pages that are alive, so callers can loop over them without null checks.
 */
#include "menu/ShowroomPages.h"

#include "menu/Upgrade_AfricanAnimals.h"
#include "menu/Upgrade_FarmingAnimals.h"
#include "menu/Upgrade_ForestAnimals.h"

std::vector<AnimalShowroom*> ShowroomPages::Existing() {
  std::vector<AnimalShowroom*> pages;
  // The casts give three different page types one pointer type, which the braced list needs.
  for (AnimalShowroom* page : {static_cast<AnimalShowroom*>(Upgrade_ForestAnimals::_instance.Get()),
                               static_cast<AnimalShowroom*>(Upgrade_AfricanAnimals::_instance.Get()),
                               static_cast<AnimalShowroom*>(Upgrade_FarmingAnimals::_instance.Get())})
    if (page) pages.push_back(page);
  return pages;
}
