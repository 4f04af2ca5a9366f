#include "menu/Store.h"

#include "core/CoinSum.h"
#include "core/GameEnum.h"
#include "menu/LevelSelection.h"
#include "menu/MenuPage.h"
#include "menu/SettingsHCT.h"
#include "menu/ShowroomPages.h"
#include "platform/store/Prefs.h"

void Store::AddCoins(int coins) {
  Prefs::SetInt(GameEnum::totalCoins, CoinSum(Prefs::GetInt(GameEnum::totalCoins), coins, "Store.AddCoins"));
  // Over the race scene none of the pages exists: the store alone takes the coins.
  if (auto* menu = MenuPage::_instance.Get()) menu->UpdateCoinText();
  if (auto* levels = LevelSelection::_instance.Get()) levels->UpdateCoinText();
  if (auto* settings = SettingsHCT::_instance.Get()) settings->UpdateCoinText();
  for (AnimalShowroom* showroom : ShowroomPages::Existing()) showroom->UpdateCoinText();
}
