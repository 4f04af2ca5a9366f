/*
 * Keeps each family's latest-bought index in the preference store, with a getter and setter
 * overload per family working on the same key. Nothing is cached, so each call goes to the store.
 */
#include "core/GameEnum.h"

#include "platform/store/Prefs.h"

namespace {
// Only the properties below touch these keys, so their texts stay private.
const std::string forestLatestKey{"falui"};
// Existing saves hold the index under these exact texts; changing one would leave the stored value
// behind.
const std::string africanLatestKey{"aalui"};
const std::string farmingLatestKey{"ffalui"};
}  // namespace

int GameEnum::forestAnimalLatestUnlockedIndex() { return Prefs::GetInt(forestLatestKey); }
void GameEnum::forestAnimalLatestUnlockedIndex(int index) { Prefs::SetInt(forestLatestKey, index); }
int GameEnum::AfricanAnimalLatestUnlockedIndex() { return Prefs::GetInt(africanLatestKey); }
void GameEnum::AfricanAnimalLatestUnlockedIndex(int index) { Prefs::SetInt(africanLatestKey, index); }
int GameEnum::farmingAnimalLatestUnlockedIndex() { return Prefs::GetInt(farmingLatestKey); }
void GameEnum::farmingAnimalLatestUnlockedIndex(int index) { Prefs::SetInt(farmingLatestKey, index); }
