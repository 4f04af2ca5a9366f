/*
 * Adds the star row to PromptPopUp: StarClicked shows marks and swaps the two buttons, while
 * RateYes and RateClose both end in the shared shrink.
 */
#include "promo/RatePopUp.h"

#include "ads/AdScript.h"
#include "menu/MenuUi.h"
#include "promo/AdsetupValues.h"

#include <spdlog/spdlog.h>

#include <algorithm>

void RatePopUp::OnActivate() {
  PromptPopUp::OnActivate();
  for (const Ref<SceneObject>& mark : stars) MenuUi::Show(mark, false);
}

void RatePopUp::OnFirstFrame() {
  // Written once, at the first frame; a configuration read later does not change this text.
  Describe(rateDescription, &AdsetupValues::RateDescriptionText);
  MenuUi::Show(tapToContinueBtn, false);
  MenuUi::Show(rateBtn, false);
}

void RatePopUp::StarClicked(int index) {
  // Rating 3 shows tapToContinueBtn and hides rateBtn; rating 4 does the reverse.
  const bool toStore = index >= kStoreRatingFrom;
  MenuUi::Show(tapToContinueBtn, !toStore);
  MenuUi::Show(rateBtn, toStore);
  // Marks above the choice keep what an earlier, higher choice showed.
  const int shown = std::clamp(index, 0, static_cast<int>(stars.size()));
  // With five marks, index 3 shows elements 0 to 2, and index 7 is clamped to 5 so the loop stays
  // inside the vector.
  for (int mark = 0; mark < shown; ++mark) MenuUi::Show(stars[static_cast<std::size_t>(mark)], true);
}

void RatePopUp::RateYes() {
  if (AdScript* ads = AdScript::_instance.Get())
    ads->RateApp();
  else
    spdlog::warn("Rate prompt: no ad mediator to open the store page");
  RateClose();
}

void RatePopUp::RateClose() { ShrinkAndClose(); }
