// Page events, the interstitial ad slot with its two pacing gates, and the pause between interstitials.
#include "ads/AdScript.h"

#include "core/GameEnumsData.h"
#include "platform/analytics/Analytics.h"
#include "platform/xml/StrictNumbers.h"
#include "promo/AdsetupValues.h"
#include "promo/ZorvoXMLReader.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

namespace {
// The level number is appended to the prefix, so completing level 3 is reported as Complete with
// "My_LevelComplete3".
struct PageEvent {
  ProgressionStatus status;
  const char* prefix;
};

// The order cursor runs from 0 to 3 and then wraps to 0.
constexpr int kAdsOrderPositions = 4;

PageEvent EventOf(AdScript::myPage page) {
  switch (page) {
    case AdScript::myPage::menu: return {ProgressionStatus::Start, "My_Menu"};
    case AdScript::myPage::upgrade: return {ProgressionStatus::Start, "My_Upgrade"};
    case AdScript::myPage::levelSelection: return {ProgressionStatus::Start, "My_Levelselection"};
    case AdScript::myPage::inGame: return {ProgressionStatus::Start, "My_InGame"};
    case AdScript::myPage::levelComplete: return {ProgressionStatus::Complete, "My_LevelComplete"};
    case AdScript::myPage::levelFail: return {ProgressionStatus::Fail, "My_LevelFail"};
    case AdScript::myPage::PrelevelFail: return {ProgressionStatus::Fail, "My_PreLevelFail"};
  }
  // Reached only by a value outside the enum. RunActions returns on such a value before calling
  // here, so the null prefix is never joined to a string.
  return {ProgressionStatus::Start, nullptr};
}
}  // namespace

void AdScript::RunActions(myPage currentPage, int levelNo) {
  spdlog::info("Page event {} (level {})", static_cast<int>(currentPage), levelNo);
  switch (currentPage) {
    case myPage::menu:
      spdlog::info("NetworkA rewarded video requested: {}", networkARewardedAdRequested);
      // The threshold is parsed again on each menu visit, and the test ids must be in place before
      // networkBID is used below.
      ConvertToInt();
      CheckTestIds();
      // The menu opens many times, but listeners and event bindings must be added once; NetworkB
      // is listened to before it is initialised so that no finish is missed.
      if (!isNetworkBInitialized) {
        relay_.Listen(NetB(), [this](const std::string& placementId, NetworkBShowResult result) {
          OnNetworkBAdsDidFinish(placementId, result);
        });
        NetB().Initialize(networkBID, isTestingIds);
        spdlog::info("NetworkB ready: {}", NetB().IsReady(networkBVideoAd));
        InitializeRewardedAdEvents();
        isNetworkBInitialized = true;
      }
      break;
    case myPage::upgrade:
    case myPage::levelSelection:
    case myPage::PrelevelFail: break;
    case myPage::inGame: PreloadNextSlot(); break;
    case myPage::levelComplete:
      // The slot opens after the remote delay, so its gates are judged then and not when the page
      // opens.
      CallLater(&AdScript::ShowAd, Remote().LC_delay);
      if (auto* reader = ZorvoXMLReader::mee.Get()) reader->CheckRateSharePopUp(levelNo);
      break;
    case myPage::levelFail: CallLater(&AdScript::ShowAd, Remote().LF_Delay); break;
    default: return;
  }
  const PageEvent event = EventOf(currentPage);
  Analytics::NewProgressionEvent(event.status, event.prefix + std::to_string(levelNo));
}

// Looks at the cursor without moving it; ShowAd moves it when the slot is used. Only entries 0 and
// 2 have something to load ahead.
void AdScript::PreloadNextSlot() {
  const int entry = EntryAt(Remote().adsOrderData, GameEnumsData::adsOrder);
  spdlog::info("Ads order cursor {} names source {}", GameEnumsData::adsOrder, entry);
  if (!requestOnlyOneTime) {
    spdlog::info("Ad slots so far {}, threshold {}", GameEnumsData::showAdFromIndex, showAdFrom_Index);
    if (entry == 0 && GameEnumsData::showAdFromIndex >= showAdFrom_Index) {
      InitializeAllAds();
    } else {
      spdlog::info("NetworkA interstitials not started yet");
    }
  } else if (entry == 0) {
    RequestInterstitialAds();
  }
  if (entry == 2) LoadNetworkCAd();
}

// Text that is no whole number gives 0, which skips no slots online.
void AdScript::ConvertToInt() { showAdFrom_Index = ParseWholeNumber(Remote().showAdFromIndex).value_or(0); }

void AdScript::InitializeAllAds() {
  if (!InternetRechability()) {
    spdlog::info("Offline: NetworkA interstitials not started");
    return;
  }
  RequestInterstitialAds();
  networkATimer = AdtoAdDelay;
}

void AdScript::ShowAd() {
  spdlog::info("Ad slot: slots so far {}, threshold {}", GameEnumsData::showAdFromIndex, showAdFrom_Index);
  // With a threshold of 2, the slots at counts 0 and 1 are skipped and counted, and the third
  // passes. An offline slot is counted too.
  if (!InternetRechability() || GameEnumsData::showAdFromIndex < showAdFrom_Index) {
    spdlog::info("Ad slot skipped by the start threshold {}", showAdFrom_Index);
    ++GameEnumsData::showAdFromIndex;
    return;
  }
  spdlog::info("Ad slot: pause over {}, ads active {}, slots {}", istimerShowAd, Remote().AdsActive,
               GameEnumsData::showAdFromIndex);
  // A slot during the pause is dropped: it neither counts nor moves the order cursor.
  if (!istimerShowAd) return;
  // The pause starts before a source is tried, so it runs even if none has an ad to show.
  istimerShowAd = false;
  timers_.push_back(StartSequence(Timer()));
  spdlog::info("Ads order \"{}\" at {}", Remote().AdsOrderValue, GameEnumsData::adsOrder);
  switch (EntryAt(Remote().adsOrderData, GameEnumsData::adsOrder)) {
    case 0: Priority_NetworkA(); break;
    case 1: Priority_NetworkB(); break;
    case 2: Priority_NetworkCAds(); break;
    case 3: Priority_InternalAds(); break;
    default: spdlog::info("The ads order names no source here"); break;
  }
  // Moves on even when the entry named no source, so a bad entry costs one slot instead of
  // blocking the order.
  if (++GameEnumsData::adsOrder >= kAdsOrderPositions) GameEnumsData::adsOrder = 0;
}

// Each run is one tick of a second that starts the next. From 3 the count goes 2, 1, 0 and the
// pause ends after three ticks; from 0 it drops to -1 and ends after one.
Sequence AdScript::Timer() {
  co_await Seconds(1.0);
  --networkATimer;
  if (networkATimer > 0) {
    istimerShowAd = false;
    timers_.push_back(StartSequence(Timer()));
    co_return;
  }
  istimerShowAd = true;
  networkATimer = AdtoAdDelay;
  // Every tick of this pause left its id in timers_, so the list is emptied here and the next
  // pause starts with none.
  const auto running = std::exchange(timers_, {});
  for (SequenceId id : running) StopSequence(id);
  spdlog::info("Interstitial pause over");
}
