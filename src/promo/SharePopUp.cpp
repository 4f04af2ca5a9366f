/*
 * Fills in the prompt's text and ends each button in one of PromptPopUp's two closes; ShareYes
 * closes even when there is no mediator.
 */
#include "promo/SharePopUp.h"

#include "ads/AdScript.h"
#include "promo/AdsetupValues.h"

#include <spdlog/spdlog.h>

void SharePopUp::OnFirstFrame() { Describe(shareDescription, &AdsetupValues::ShareDescriptionText); }

void SharePopUp::ShareYes() {
  if (AdScript* ads = AdScript::_instance.Get())
    ads->Share();
  else
    spdlog::warn("Share prompt: no ad mediator to open the share sheet");
  CloseMe();
}

void SharePopUp::ShareClose() { ShrinkAndClose(); }
