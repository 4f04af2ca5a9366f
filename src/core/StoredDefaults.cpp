#include "core/StoredDefaults.h"

#include "core/FamilyCodes.h"
#include "core/GameEnum.h"
#include "core/GameEnumsData.h"
#include "platform/store/Prefs.h"

#include <cstddef>
#include <string>

namespace {

void WriteWhenAbsent(const std::string& key, const StoredValue& value) {
  if (!Prefs::HasKey(key)) Prefs::Store().Set(key, value);
}

// Only the first showroom animal is owned; the string is as long as the showroom.
std::string FirstRunOwnership(AnimalType family) {
  return "1" + std::string(static_cast<std::size_t>(FamilyCodes::AnimalCount(family) - 1), '0');
}

}  // namespace

void SetStoredDefaults() {
  // One commit: a first start cut short leaves either every first-run value or none.
  const Prefs::Transaction firstRun;
  WriteWhenAbsent(GameEnum::totalCoins, 0);
  for (AnimalType family : FamilyCodes::families) {
    WriteWhenAbsent(FamilyCodes::PurchasedKey(family), FirstRunOwnership(family));
  }
  for (AnimalType family : FamilyCodes::families) {
    WriteWhenAbsent(FamilyCodes::LevelKey(family), 1);
  }
}

void SetBootGiftDefaults() {
  const Prefs::Transaction firstRun;
  for (const std::string* key : {&GameEnumsData::isFbLike, &GameEnumsData::isShare, &GameEnumsData::isSubscribe}) {
    WriteWhenAbsent(*key, std::string("false"));
  }
}
