/*
 * Reads and writes the rate and share marks directly in the preference store as integers; each
 * getter and setter pair shares one key, and no copy is held in memory.
 */
#include "core/GameEnumsData.h"

#include "platform/store/Prefs.h"

namespace {
const std::string rateDoneKey{"ratedone"};
const std::string shareDoneKey{"sharedone"};
}  // namespace

int GameEnumsData::isRadeDone() { return Prefs::GetInt(rateDoneKey); }
void GameEnumsData::isRadeDone(int value) { Prefs::SetInt(rateDoneKey, value); }
int GameEnumsData::isShareDone() { return Prefs::GetInt(shareDoneKey); }
void GameEnumsData::isShareDone(int value) { Prefs::SetInt(shareDoneKey, value); }
