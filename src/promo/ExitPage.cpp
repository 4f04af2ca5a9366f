/*
 * Freezes engine time while the page is active and restores it on deactivation; the button
 * handlers quit, close the page, or pass the tap to the ad mediator or a PromoLink. No only
 * deactivates the object and leaves the time scale to OnDeactivate.
 */
#include "promo/ExitPage.h"

#include "ads/AdScript.h"
#include "platform/analytics/Analytics.h"
#include "platform/object/Engine.h"
#include "platform/os/Device.h"
#include "promo/AdsetupValues.h"
#include "promo/PromoLink.h"

#include <spdlog/spdlog.h>

void ExitPage::OnFirstFrame() { instance = this; }

void ExitPage::OnActivate() {
  // Must be read before the next line sets 0: a page opened at scale 0.5 goes back to 0.5 when it
  // closes.
  resumeScale_ = GetEngine().Time().TimeScale();
  GetEngine().Time().SetTimeScale(0.0f);
}

void ExitPage::OnDeactivate() { GetEngine().Time().SetTimeScale(resumeScale_); }

void ExitPage::Yes() {
  spdlog::info("Exit page: quitting");
  GetEngine().Quit();
}

void ExitPage::No() { Object().SetActive(false); }

void ExitPage::RateUs() {
  if (AdScript* ads = AdScript::_instance.Get())
    ads->RateApp();
  else
    spdlog::warn("Exit page: no ad mediator to open the store page");
}

void ExitPage::MoreGamesLink() {
  const AdScript* ads = AdScript::_instance.Get();
  if (!ads) {
    spdlog::warn("Exit page: no ad mediator to name the maker's store page");
    return;
  }
  Device::OpenURL(ads->makerStorePage);
  // The scene name is appended with no separator: a scene "Menu" reports
  // "MoreGamesClickedInExitMenu".
  Analytics::NewProgressionEvent(ProgressionStatus::Fail, "MoreGamesClickedInExit" + GetEngine().ActiveSceneName());
}

void ExitPage::ExitGameLink() {
  // Fail, where the more-games taps report Start.
  static constexpr PromoLink kExitAd{"ExitGameLink", &AdsetupValues::ExitAdImageLink, "ExitAdClicked",
                                     ProgressionStatus::Fail};
  kExitAd.Follow(GetEngine());
}
