// The mediator's calls into the three ad networks and its handlers of their events.
#include "ads/AdScript.h"

#include "ads/SuccessEvents.h"
#include "platform/ads/NetworkA.h"
#include "platform/ads/NetworkAAdRequest.h"
#include "platform/ads/NetworkB.h"
#include "platform/ads/NetworkC.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace {
// Handed to CallLater with every show; one shared value is what keeps the oldest-first queue in
// DestroyNetworkA in step with its calls.
constexpr double kDestroyShownInterstitialAfter = 10.0;
}  // namespace

// Binds through the relay, so these handlers run on the main thread and stop when it closes. No
// owner is passed, which means the NetworkC object must outlive the relay's Close. Run it once per
// opening: Bind only appends, so a second run would call each handler twice and pay one reward
// twice.
void AdScript::BindNetworkCEvents() {
  NetworkC& c = NetC();
  relay_.Bind(c.onInterstitialAdReady, [this] { InterstitialAdReadyEvent(); });
  relay_.Bind(c.onInterstitialAdLoadFailed, [this](const AdError& e) { InterstitialAdLoadFailedEvent(e); });
  relay_.Bind(c.onInterstitialAdShowSucceeded, [this] { InterstitialAdShowSucceededEvent(); });
  relay_.Bind(c.onInterstitialAdShowFailed, [this](const AdError& e) { InterstitialAdShowFailedEvent(e); });
  relay_.Bind(c.onInterstitialAdClicked, [this] { InterstitialAdClickedEvent(); });
  relay_.Bind(c.onInterstitialAdOpened, [this] { InterstitialAdOpenedEvent(); });
  relay_.Bind(c.onInterstitialAdClosed, [this] { InterstitialAdClosedEvent(); });
  relay_.Bind(c.onRewardedVideoAdOpened, [this] { RewardedVideoAdOpenedEvent(); });
  relay_.Bind(c.onRewardedVideoAdClosed, [this] { RewardedVideoAdClosedEvent(); });
  relay_.Bind(c.onRewardedVideoAvailabilityChanged, [this](bool a) { RewardedVideoAvailabilityChangedEvent(a); });
  relay_.Bind(c.onRewardedVideoAdStarted, [this] { RewardedVideoAdStartedEvent(); });
  relay_.Bind(c.onRewardedVideoAdEnded, [this] { RewardedVideoAdEndedEvent(); });
  relay_.Bind(c.onRewardedVideoAdRewarded, [this](const NetworkCPlacement& p) { RewardedVideoAdRewardedEvent(p); });
  relay_.Bind(c.onRewardedVideoAdShowFailed, [this](const AdError& e) { RewardedVideoAdShowFailedEvent(e); });
  relay_.Bind(c.onRewardedVideoAdClicked, [this](const NetworkCPlacement& p) { RewardedVideoAdClickedEvent(p); });
}

void AdScript::InitNetworkCIds() {
  NetworkC& c = NetC();
  c.Init(networkCID, {NetworkCAdUnit::rewardedVideo});
  c.Init(networkCID, {NetworkCAdUnit::interstitial});
  c.SetClientSideCallbacks(true);
  spdlog::info("NetworkC advertiser id: {}", c.GetAdvertiserId());
  spdlog::info("NetworkC integration check:");
  c.ValidateIntegration();
}

// Overwrites the live ids in the fields themselves, so whatever reads them later gets the test
// ones: the interstitial and rewarded requests at each load, NetworkB at its initialisation. It
// must therefore run before those, as the menu branch of RunActions does. Later menu visits assign
// the same values and repeat the toast.
void AdScript::CheckTestIds() {
  if (!isTestingIds) return;
  networkAID = testNetworkAID;
  networkARewardedID = testNetworkARewardedID;
  networkBID = testNetworkBID;
  ShowToast("These are all testing ids..Please turn of testing mode");
}

// Until this has run, rewardBasedVideo is null, and the request and show methods that test for
// null do nothing with NetworkA's video. RunActions calls it on the first menu page only; another
// call would bind the reward handler again and pay each video twice.
void AdScript::InitializeRewardedAdEvents() {
  NetworkARewardedVideo& video = NetA().RewardedVideo();
  rewardBasedVideo = &video;
  relay_.Bind(video.onAdLoaded, [this] { HandleRewardBasedVideoLoaded(); });
  relay_.Bind(video.onAdFailedToLoad, [this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); });
  relay_.Bind(video.onAdOpening, [this] { HandleRewardBasedVideoOpened(); });
  relay_.Bind(video.onAdStarted, [this] { HandleRewardBasedVideoStarted(); });
  relay_.Bind(video.onAdRewarded, [this](const NetworkAReward& r) { HandleRewardBasedVideoRewarded(r); });
  relay_.Bind(video.onAdClosed, [this] { HandleRewardBasedVideoClosed(); });
  relay_.Bind(video.onAdLeavingApplication, [this] { HandleRewardBasedVideoLeftApplication(); });
}

void AdScript::RequestInterstitialAds() {
  spdlog::info("NetworkA interstitial requested before: {}", isNetworkAInterstitialAdLoaded);
  // The flag records that a load was asked for, not that it arrived: it is set below and cleared
  // by ShowNetworkAAdd. This keeps a second race start from replacing an interstitial that is
  // still waiting to be shown.
  if (!InternetRechability() || isNetworkAInterstitialAdLoaded) return;
  interstitial = NetA().CreateInterstitial(networkAID);
  // Bound before LoadAd, because the network raises events on its own thread and could answer
  // before a later binding was in place.
  BindInterstitialEvents(interstitial);
  interstitial->LoadAd(NetworkAAdRequest::Builder().Build());
  isNetworkAInterstitialAdLoaded = true;
  // Stays set after the first request, so from now on PreloadNextSlot asks for interstitials
  // directly and no longer looks at the start threshold.
  requestOnlyOneTime = true;
}

// Passes the interstitial as the weak owner of its own events. A newer request may replace it and
// let it go before the relay closes; the relay then finds the owner gone and leaves the event
// alone, where a plain reference would dangle. The close event has two handlers, and both only
// log.
void AdScript::BindInterstitialEvents(const std::shared_ptr<NetworkAInterstitial>& ad) {
  relay_.Bind(ad, ad->onAdLoaded, [this] { HandleOnAdLoaded(); });
  relay_.Bind(ad, ad->onAdFailedToLoad, [this](const std::string& m) { HandleOnAdFailedToLoad(m); });
  relay_.Bind(ad, ad->onAdOpening, [this] { HandleOnAdOpened(); });
  relay_.Bind(ad, ad->onAdClosed, [this] { HandleOnAdClosed(); });
  relay_.Bind(ad, ad->onAdLeavingApplication, [this] { HandleOnAdLeavingApplication(); });
  relay_.Bind(ad, ad->onAdClosed, [this] { Interstitial_OnAdClosed(); });
}

// Needs an interstitial from RequestInterstitialAds, as the field is used without a null test. The
// queue shares ownership, so the shown ad survives when the field takes the next one. For example,
// ad A is shown, ad B is requested 3 seconds later, and the delayed call destroys A while the
// field still holds B. Clearing the flag is what allows that request for B.
void AdScript::ShowNetworkAAdd() {
  interstitial->Show();
  shownInterstitials_.push_back(interstitial);
  CallLater(&AdScript::DestroyNetworkA, kDestroyShownInterstitialAfter);
  isNetworkAInterstitialAdLoaded = false;
}

void AdScript::DestroyNetworkA() {
  // Every show waits the same time, so the calls come in the order of the shows. The field may
  // already hold the next race's pre-load, which must live on to be shown.
  if (shownInterstitials_.empty()) return;
  // Taken out of the queue before Destroy, so the entry is gone whatever the call sets off, while
  // this local pointer keeps the ad alive until the end.
  const std::shared_ptr<NetworkAInterstitial> shown = std::move(shownInterstitials_.front());
  shownInterstitials_.pop_front();
  if (shown) shown->Destroy();
}

// Keeps one request outstanding at a time. The flag goes up with the load and comes down only when
// the video closes, so the waterfalls may call this on every failed tap without piling up loads.
void AdScript::RequestRewardBasedVideo() {
  spdlog::info("NetworkA rewarded video requested before: {}", networkARewardedAdRequested);
  if (networkARewardedAdRequested || rewardBasedVideo == nullptr) return;
  rewardBasedVideo->LoadAd(NetworkAAdRequest::Builder().Build(), networkARewardedID);
  networkARewardedAdRequested = true;
}

// Shows a loaded video or nothing: unlike the rewarded waterfalls, it tries no other network and
// asks for no new load.
void AdScript::ShowNetworkARewardedAd() {
  if (rewardBasedVideo == nullptr) {
    spdlog::info("NetworkA rewarded video not set up yet");
    return;
  }
  if (rewardBasedVideo->IsLoaded()) rewardBasedVideo->Show();
}

void AdScript::ShowNetworkBAd() { NetB().Show(networkBVideoAd); }

void AdScript::ShowNetworkBRewardedAd() { NetB().Show(networkBRewardedVideoAd); }

bool AdScript::IsGiftVideoReady() { return NetB().IsReady(networkBRewardedVideoAd); }

// As with NetworkA, the flag means asked for, not arrived. It is static, so it outlasts any one
// mediator object, and ShowNetworkCAd clears it to let the next race start load again.
void AdScript::LoadNetworkCAd() {
  spdlog::info("NetworkC interstitial load requested before: {}", isNetworkCAdLoaded);
  if (isNetworkCAdLoaded) return;
  NetC().LoadInterstitial();
  isNetworkCAdLoaded = true;
}

void AdScript::ShowNetworkCAd() {
  NetC().ShowInterstitial();
  isNetworkCAdLoaded = false;
}

void AdScript::HandleOnAdLoaded() { spdlog::info("NetworkA interstitial loaded"); }
void AdScript::HandleOnAdFailedToLoad(const std::string& message) {
  spdlog::info("NetworkA interstitial failed to load: {}", message);
}
void AdScript::HandleOnAdOpened() { spdlog::info("NetworkA interstitial opened"); }
void AdScript::HandleOnAdClosed() { spdlog::info("NetworkA interstitial closed"); }
void AdScript::HandleOnAdLeavingApplication() { spdlog::info("NetworkA interstitial left the application"); }
void AdScript::Interstitial_OnAdClosed() { spdlog::debug("NetworkA interstitial close seen"); }

void AdScript::HandleRewardBasedVideoLoaded() { spdlog::info("NetworkA rewarded video loaded"); }
void AdScript::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  spdlog::info("NetworkA rewarded video failed to load: {}", message);
}
void AdScript::HandleRewardBasedVideoOpened() { spdlog::info("NetworkA rewarded video opened"); }
void AdScript::HandleRewardBasedVideoStarted() { spdlog::info("NetworkA rewarded video started"); }
// The amount and type are only logged; what the player receives is decided behind
// VideoSuccessEvent, the same for all three networks.
void AdScript::HandleRewardBasedVideoRewarded(const NetworkAReward& reward) {
  spdlog::info("NetworkA rewarded video reward: {} {}", reward.amount, reward.type);
  VideoSuccessEvent();
}
// The flag must drop first, since RequestRewardBasedVideo returns at once while it is set. Loading
// the next video here means one is already on its way when the player asks again.
void AdScript::HandleRewardBasedVideoClosed() {
  networkARewardedAdRequested = false;
  RequestRewardBasedVideo();
}
void AdScript::HandleRewardBasedVideoLeftApplication() { spdlog::info("NetworkA rewarded video left the application"); }

// One notification serves both NetworkB placements, so the id decides what happens. Only a
// rewarded placement with the result finished pays; a finished interstitial is just logged, and
// any other result returns before the payment.
void AdScript::OnNetworkBAdsDidFinish(const std::string& placementId, NetworkBShowResult showResult) {
  if (showResult != NetworkBShowResult::finished) {
    // The gift popup's video is NetworkB's rewarded placement: unwatched, it leaves nothing to pay.
    if (placementId == networkBRewardedVideoAd) {
      if (auto* events = SuccessEvents::instance.Get()) events->isGiftVideoClick = false;
    }
    return;
  }
  if (placementId == networkBRewardedVideoAd) {
    VideoSuccessEvent();
    spdlog::info("NetworkB rewarded placement finished");
  } else if (placementId == networkBVideoAd) {
    spdlog::info("NetworkB interstitial placement finished");
  }
}

// Logged only: isNetworkCAdLoaded follows requests and shows, not this event.
void AdScript::InterstitialAdReadyEvent() { spdlog::info("NetworkC interstitial ready"); }
void AdScript::InterstitialAdLoadFailedEvent(const AdError& error) {
  spdlog::info("NetworkC interstitial load failed: {} {}", error.code, error.message);
}
void AdScript::InterstitialAdShowSucceededEvent() { spdlog::info("NetworkC interstitial shown"); }
void AdScript::InterstitialAdShowFailedEvent(const AdError& error) {
  spdlog::info("NetworkC interstitial show failed: {} {}", error.code, error.message);
}
void AdScript::InterstitialAdClickedEvent() { spdlog::info("NetworkC interstitial clicked"); }
void AdScript::InterstitialAdOpenedEvent() { spdlog::info("NetworkC interstitial opened"); }
void AdScript::InterstitialAdClosedEvent() { spdlog::info("NetworkC interstitial closed"); }
void AdScript::RewardedVideoAdOpenedEvent() { spdlog::info("NetworkC rewarded video opened"); }
void AdScript::RewardedVideoAdClosedEvent() { spdlog::info("NetworkC rewarded video closed"); }
// Not stored, because the rewarded waterfalls ask IsRewardedVideoAvailable at the moment of the
// tap.
void AdScript::RewardedVideoAvailabilityChangedEvent(bool available) {
  spdlog::info("NetworkC rewarded video available: {}", available);
}
void AdScript::RewardedVideoAdStartedEvent() { spdlog::info("NetworkC rewarded video started"); }
void AdScript::RewardedVideoAdEndedEvent() { spdlog::info("NetworkC rewarded video ended"); }
// Pays through the same call as NetworkA and NetworkB; the placement's own amount and name go no
// further than the log.
void AdScript::RewardedVideoAdRewardedEvent(const NetworkCPlacement& placement) {
  spdlog::info("NetworkC rewarded video reward: {} {}", placement.rewardAmount, placement.rewardName);
  VideoSuccessEvent();
}
void AdScript::RewardedVideoAdShowFailedEvent(const AdError& error) {
  spdlog::info("NetworkC rewarded video show failed: {} {}", error.code, error.message);
}
void AdScript::RewardedVideoAdClickedEvent(const NetworkCPlacement& placement) {
  spdlog::info("NetworkC rewarded video clicked: {}", placement.placementName);
}
