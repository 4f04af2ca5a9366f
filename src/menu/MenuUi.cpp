/*
 * Small helpers the menu pages share for coins, sounds and toasts. A missing coin text is skipped,
 * and a missing sound manager leaves just a debug line.
 */
#include "menu/MenuUi.h"

#include "core/GameEnum.h"
#include "platform/os/Toasts.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "race/SoundManager.h"

#include <spdlog/spdlog.h>

#include <string>

void MenuUi::ShowCoins(const Ref<Text>& coinsText) {
  // The balance is read from the store on each call, so a display changes only when its page calls
  // again.
  if (Text* text = coinsText.Get()) text->text = std::to_string(Prefs::GetInt(GameEnum::totalCoins));
}

void MenuUi::PlayClick(const char* who) {
  if (auto* sound = SoundManager::instance.Get())
    sound->PlayButtonClickSound();
  else
    spdlog::debug("{}: no sound manager for the click", who);
}

void MenuUi::SayWhy(Engine& engine, const std::string& why) {
  spdlog::info("A tap that does nothing says why: \"{}\"", why);
  Toasts::Of(engine).Show(why);
}

void MenuUi::PlayRotate(const char* who) {
  if (auto* sound = SoundManager::instance.Get())
    sound->PlayRotateSound();
  else
    spdlog::debug("{}: no sound manager for the rotate sound", who);
}
