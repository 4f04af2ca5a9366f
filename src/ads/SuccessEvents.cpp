/*
 * Pays for a completed rewarded video by looking at which request is open: the race's resume flag
 * first, then the gift flag.
 */
#include "ads/SuccessEvents.h"

#include "ads/AdScript.h"
#include "menu/Store.h"
#include "race/GameController.h"

#include <spdlog/spdlog.h>

#include <utility>

void SuccessEvents::OnCreate() { instance = this; }

void SuccessEvents::Video_SuccessEvent() {
  spdlog::info("Rewarded video completed");
  // Taken and cleared before the choice, so a gift request that loses to a pending resume cannot
  // be paid by a later video.
  const bool giftVideo = std::exchange(isGiftVideoClick, false);
  if (GameController::isResumeVideoClick) {
    if (auto* controller = GameController::instance.Get()) {
      controller->ResumeButtonClicked();
    } else {
      spdlog::warn("A resume was paid for but no race controller is there");
    }
  } else if (giftVideo) {
    PayGiftVideo();
  }
}

void SuccessEvents::PayGiftVideo() {
  const AdScript* ads = AdScript::_instance.Get();
  if (ads == nullptr) {
    spdlog::warn("A gift video was watched but no mediator names its reward");
    return;
  }
  spdlog::info("Gift video watched: {} coins", ads->videoRewardCoins);
  Store::AddCoins(ads->videoRewardCoins);
}
