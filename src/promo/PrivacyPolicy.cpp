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
  // The event goes out before the quit is asked for, so the client has written it when the run ends.
  Analytics::NewProgressionEvent(ProgressionStatus::Start, "PrivacyPolicy", "Closed");
  spdlog::info("Privacy prompt answered by quitting");
  GetEngine().Quit();
}
