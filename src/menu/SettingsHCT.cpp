/*
 * Applies the sound choice to the master volume and its button picture, disables the rate button
 * once rated, and refreshes the coin text whenever the page becomes active.
 */
#include "menu/SettingsHCT.h"

#include "core/GameEnumsData.h"
#include "menu/MenuUi.h"
#include "platform/audio/AudioSystem.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <spdlog/spdlog.h>

void SettingsHCT::OnFirstFrame() {
  _instance = this;
  CheckSound();
}

void SettingsHCT::OnActivate() {
  UpdateCoinText();
  if (GameEnumsData::isRadeDone() == 1) {
    if (Button* rate = rateBtn.Get()) rate->interactable = false;
  }
}

// Applies `soundValue`, then flips it for the next press. The initial 1 makes the call from
// OnFirstFrame set volume 1 and leave 0, so the next call mutes.
void SettingsHCT::CheckSound() {
  const auto show = [this](const std::shared_ptr<const Sprite>& picture) {
    if (Image* image = soundBtn.Get())
      image->sprite = picture;
    else
      spdlog::warn("SettingsHCT: no sound button picture to switch");
  };
  AudioSystem& audio = GetEngine().Facility<AudioSystem>();
  if (soundValue == 1) {
    show(soundOn);
    audio.SetMasterVolume(1.0f);
    soundValue = 0;
  } else if (soundValue == 0) {
    show(soundOff);
    audio.SetMasterVolume(0.0f);
    soundValue = 1;
  }
}

void SettingsHCT::UpdateCoinText() { MenuUi::ShowCoins(coinsText); }
