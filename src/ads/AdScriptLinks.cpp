/*
 * Sends the player out to store pages or the share component, and opens the more-games popup.
 * Rating and sharing pass on their done mark straight after the request, without waiting for a
 * result.
 */
#include "ads/AdScript.h"
#include "core/GameEnumsData.h"
#include "platform/object/Engine.h"
#include "platform/object/SceneObject.h"
#include "platform/os/Device.h"
#include "promo/AdsetupValues.h"
#include "promo/CheckRateButton.h"
#include "services/ShareApp.h"

#include <spdlog/spdlog.h>

void AdScript::RateApp() {
  Device::OpenURL(gameLink);
  GameEnumsData::isRadeDone(1);
  CheckRateButton::HideAll(GetEngine());
}

void AdScript::Share() {
  if (auto* share = ShareApp::instance.Get()) {
    share->shareMe();
  } else {
    spdlog::warn("Share asked for with no share component in the scene");
  }
  GameEnumsData::isShareDone(1);
}

void AdScript::ShowMoreGames() {
  // The remote switch must be exactly 1 and the device online; otherwise the tap does nothing,
  // without a toast.
  if (Remote().moreGamesIconsActive != 1 || !InternetRechability()) return;
  if (auto* popup = moreGamesPopup.Get()) popup->SetActive(true);
}

void AdScript::SiblingGameOneLink() { Device::OpenURL(siblingGameOneStorePage); }

void AdScript::SiblingGameTwoLink() { Device::OpenURL(siblingGameTwoStorePage); }
