#include "promo/PrivacyPolicy.h"

#include "platform/analytics/Analytics.h"
#include "platform/object/Engine.h"
#include "platform/store/Prefs.h"

#include <spdlog/spdlog.h>

namespace {
const std::string kFirstTime = "firstTime";
}

int PrivacyPolicy::firstTime() { return Prefs::GetInt(kFirstTime); }

void PrivacyPolicy::firstTime(int value) { Prefs::SetInt(kFirstTime, value); }

void PrivacyPolicy::CloseMe() {
  Object().SetActive(false);
  firstTime(1);
  spdlog::info("Privacy prompt accepted");
}

void PrivacyPolicy::CloseApp() {
  spdlog::info("Privacy prompt answered by quitting");
  // A quit only ends the run after this frame, so the event still reaches the client.
  GetEngine().Quit();
  Analytics::NewProgressionEvent(ProgressionStatus::Start, "PrivacyPolicy", "Closed");
}
