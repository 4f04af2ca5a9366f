/*
 * Switches between the test pages and reports each switch to the mediator. The page buttons all go
 * through Open, which shows one page and passes its event on with the current `levelnum`; without
 * a mediator the page still changes and a warning is logged.
 */
#include "ads/AdsetupDummyUI.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/Canvas.h"

#include <spdlog/spdlog.h>

void AdsetupDummyUI::CloseAllPages() {
  for (const Ref<SceneObject>* page : {&menu, &upgrade, &levelselection, &ingame, &levelcomplete, &levelfail})
    if (auto* object = page->Get()) object->SetActive(false);
  if (auto* canvas = AdsCanvas.Get()) canvas->SetEnabled(false);
}

void AdsetupDummyUI::Open(const Ref<SceneObject>& page, AdScript::myPage event) {
  // Must come before the activation: the page to open is among those closed here.
  CloseAllPages();
  if (auto* object = page.Get()) object->SetActive(true);
  if (auto* ads = AdScript::_instance.Get())
    ads->RunActions(event, levelnum);
  else
    spdlog::warn("Ad test page: no mediator to report to");
}

void AdsetupDummyUI::OpenMenuPage() { Open(menu, AdScript::myPage::menu); }
void AdsetupDummyUI::OpenUpgradePage() { Open(upgrade, AdScript::myPage::upgrade); }
void AdsetupDummyUI::OpenLevelSelectionPage() { Open(levelselection, AdScript::myPage::levelSelection); }
void AdsetupDummyUI::OpenInGame() { Open(ingame, AdScript::myPage::inGame); }

void AdsetupDummyUI::ShowLevelCompletePage() {
  // Raised before the report: from 0, the first completed level is reported as 1, and a fail page
  // after it also reports 1.
  ++levelnum;
  Open(levelcomplete, AdScript::myPage::levelComplete);
}

void AdsetupDummyUI::ShowLevelFailPage() { Open(levelfail, AdScript::myPage::levelFail); }

void AdsetupDummyUI::RateClicked() {
  if (auto* ads = AdScript::_instance.Get()) ads->ShowRatePopup();
}
