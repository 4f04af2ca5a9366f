/*
 * Handles taps on the menu advertisement panel. The link is read from the remote configuration at
 * the moment of the tap; without a configuration none is opened, but the tap is still reported and
 * the panel still closes.
 */
#include "ads/MenuAdHandler.h"

#include "platform/analytics/Analytics.h"
#include "platform/object/SceneObject.h"
#include "platform/os/Device.h"
#include "promo/ZorvoXMLReader.h"

#include <spdlog/spdlog.h>

void MenuAdHandler::OnCreate() { _instance = this; }

void MenuAdHandler::MenuAdImageClick() {
  if (const ZorvoXMLReader* reader = ZorvoXMLReader::mee.Get())
    Device::OpenURL(reader->MenuAdImageLink);
  else
    spdlog::warn("Menu advertisement tapped without a configuration: no link to open");
  Analytics::NewProgressionEvent(ProgressionStatus::Start, "MenuAdClicked");
  CloseMenuAd();
}

void MenuAdHandler::CloseMenuAd() { Object().SetActive(false); }
