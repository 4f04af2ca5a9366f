/*
 * Adds to the bar's fill each frame and, once it is full, hides its own object and brings up the
 * failure result. The bar is emptied at the first frame and at every hiding, so each showing
 * counts from zero.
 */
#include "menu/PreLevelFail.h"

#include "menu/ResultPage.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Image.h"
#include "race/SoundManager.h"

#include <spdlog/spdlog.h>

void PreLevelFail::OnFirstFrame() { ResetBar(); }

void PreLevelFail::OnDeactivate() { ResetBar(); }

void PreLevelFail::OnFrame() {
  Image* bar = rotateBar.Get();
  if (!bar) return;
  bar->SetFillAmount(bar->FillAmount() + reduceTime * static_cast<float>(Time().DeltaTime()));
  // The fill is clamped, so a full bar reads exactly 1.
  if (bar->FillAmount() != 1.0f) return;
  Object().SetActive(false);
  // In a crash ResultPage keeps its body hidden while the bar runs, so only the body needs showing
  // here.
  if (ResultPage* page = ResultPage::instance.Get(); page && page->rPage)
    page->rPage->SetActive(true);
  else
    spdlog::warn("PreLevelFail: no result page body to show");
  if (auto* sound = SoundManager::instance.Get())
    sound->PlayLevelFailSound();
  else
    spdlog::debug("PreLevelFail: no sound manager for the level-fail sound");
}

void PreLevelFail::ResetBar() {
  if (rotateBar) rotateBar->SetFillAmount(0.0f);
}
