#include "ads/SuccessEvents.h"

#include "race/GameController.h"

#include <spdlog/spdlog.h>

void SuccessEvents::OnCreate() { instance = this; }

void SuccessEvents::Video_SuccessEvent() {
  spdlog::info("Rewarded video completed");
  if (!GameController::isResumeVideoClick) return;
  if (auto* controller = GameController::instance.Get()) {
    controller->ResumeButtonClicked();
  } else {
    spdlog::warn("A resume was paid for but no race controller is there");
  }
}
