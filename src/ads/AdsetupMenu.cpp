/*
 * Passes button taps on to the mediator's single instance; with no instance a tap does nothing.
 */
#include "ads/AdsetupMenu.h"

#include "ads/AdScript.h"
#include "platform/ui/Text.h"

#include <spdlog/spdlog.h>

namespace {
// Shows the line in the log and, when the mediator has a debug text, on screen too, where it
// replaces the line before.
void Debug(AdScript& ads, const char* line) {
  spdlog::info("Ad test page: {}", line);
  if (auto* text = ads.debugTxt.Get()) text->text = line;
}
}  // namespace

void AdsetupMenu::ShowNetworkAInterstial() {
  if (auto* ads = AdScript::_instance.Get()) {
    Debug(*ads, "Show NetworkA interstitial");
    ads->ShowAd();
  }
}

void AdsetupMenu::RequestNetworkAInterstial() {
  if (auto* ads = AdScript::_instance.Get()) Debug(*ads, "Request NetworkA interstitial");
}

void AdsetupMenu::ShowNetworkBAd() {
  if (auto* ads = AdScript::_instance.Get()) ads->ShowNetworkBAd();
}

void AdsetupMenu::ShowNetworkBRewardedAd() {
  if (auto* ads = AdScript::_instance.Get()) ads->ShowNetworkBRewardedAd();
}
