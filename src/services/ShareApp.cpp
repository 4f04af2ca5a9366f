/*
 * Composes a plain-text send request from the mediator's current name and link when asked to
 * share. Without a mediator it logs a warning and starts nothing.
 */
#include "services/ShareApp.h"

#include "ads/AdScript.h"
#include "platform/object/Engine.h"
#include "platform/os/ShareSheet.h"

#include <spdlog/spdlog.h>

void ShareApp::OnFirstFrame() { instance = this; }

void ShareApp::shareMe() {
  const AdScript* ads = AdScript::_instance.Get();
  if (ads == nullptr) {
    spdlog::warn("Nothing to share: no mediator with the game's link");
    return;
  }
  Intent intent;
  intent.action = Intent::ACTION_SEND;
  intent.type = "text/plain";
  intent.extras[Intent::EXTRA_SUBJECT] = ads->gameLink;
  // The sentence brings its own spaces at both ends.
  intent.extras[Intent::EXTRA_TEXT] = ads->gameName + kShareSentence + ads->gameLink;
  ShareSheet::Of(GetEngine()).StartActivity(intent);
}
