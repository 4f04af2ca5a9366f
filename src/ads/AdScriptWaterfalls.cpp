// The four interstitial waterfalls: each asks its own source first and falls back in its own order.
#include "ads/AdScript.h"

#include "platform/ads/NetworkB.h"
#include "platform/ads/NetworkC.h"
#include "platform/object/SceneObject.h"
#include "promo/AdsetupValues.h"

#include <spdlog/spdlog.h>

namespace {
// The internal advertisement's wait before it opens, per waterfall step.
constexpr float kInternalAfterNetworkA = 1.0f;
constexpr float kInternalWithoutNetworkA = 2.0f;
constexpr float kInternalAtOnce = 0.0f;
}  // namespace

bool AdScript::NetworkAInterstitialReady() const { return interstitial && interstitial->IsLoaded(); }

bool AdScript::NetworkBReady() { return NetB().IsReady(networkBVideoAd); }

bool AdScript::NetworkCReady() { return NetC().IsInterstitialReady(); }

// Only the value 1 turns the internal advertisement on; with any other value the waterfalls pass
// over it.
bool AdScript::InternalAdsOn() { return Remote().internalAdsActive == 1; }

// The split is between an interstitial object that exists, loaded or not, and none at all. When it
// exists but is not loaded, NetworkB and then the internal advertisement fill in and NetworkC is
// not asked; with no object, NetworkC comes second.
void AdScript::Priority_NetworkA() {
  if (interstitial) {
    if (interstitial->IsLoaded()) {
      ShowNetworkAAdd();
      if (NetworkBReady()) return;
      // With NetworkB not ready, NetworkC is asked to load at once and again half an AdtoAdDelay
      // later.
      LoadNetworkCAd();
      CallLater(&AdScript::LoadNetworkCAd, AdtoAdDelay / 2);
    } else if (NetworkBReady()) {
      ShowNetworkBAd();
    } else if (InternalAdsOn()) {
      StartSequence(ShowInternalAd(kInternalAfterNetworkA));
    }
    return;
  }
  spdlog::error("No NetworkA interstitial requested yet: requesting one later");
  CallLater(&AdScript::RequestInterstitialAds, AdtoAdDelay / 1.4);
  if (NetworkBReady()) {
    ShowNetworkBAd();
  } else if (NetworkCReady()) {
    ShowNetworkCAd();
  } else {
    // NetworkC's load can only help a later slot; this one goes to the internal advertisement,
    // after 2 s.
    LoadNetworkCAd();
    if (InternalAdsOn()) StartSequence(ShowInternalAd(kInternalWithoutNetworkA));
  }
}

void AdScript::Priority_NetworkB() {
  if (NetworkBReady()) {
    ShowNetworkBAd();
  } else if (NetworkCReady()) {
    ShowNetworkCAd();
    shownNetworkCAlterToNetworkB = true;
    CallLater(&AdScript::RequestInterstitialAds, AdtoAdDelay / 2);
  } else if (InternalAdsOn()) {
    StartSequence(ShowInternalAd(kInternalAtOnce));
  }
}

void AdScript::Priority_NetworkCAds() {
  const bool ready = NetworkCReady();
  spdlog::info("NetworkC ready {}, NetworkC stood in for NetworkB last {}", ready, shownNetworkCAlterToNetworkB);
  if (ready && !shownNetworkCAlterToNetworkB) {
    ShowNetworkCAd();
    if (Remote().internalAdsActive == 0) CallLater(&AdScript::RequestInterstitialAds, AdtoAdDelay / 2);
    return;
  }
  shownNetworkCAlterToNetworkB = false;
  if (interstitial) {
    if (interstitial->IsLoaded()) {
      ShowNetworkAAdd();
    } else if (NetworkBReady()) {
      ShowNetworkBAd();
    } else if (InternalAdsOn()) {
      StartSequence(ShowInternalAd(kInternalAfterNetworkA));
    }
  } else if (InternalAdsOn()) {
    StartSequence(ShowInternalAd(kInternalAfterNetworkA));
  }
}

void AdScript::Priority_InternalAds() {
  if (InternalAdsOn()) {
    StartSequence(ShowInternalAd(kInternalAfterNetworkA));
  } else if (NetworkAInterstitialReady()) {
    ShowNetworkAAdd();
  } else if (NetworkBReady()) {
    ShowNetworkBAd();
  }
}

Sequence AdScript::ShowInternalAd(float _delay) {
  co_await Seconds(_delay);
  // The popup is looked up after the wait, since it may have gone in the meantime.
  if (auto* popup = internalAdPopup.Get()) {
    popup->SetActive(true);
  } else {
    spdlog::warn("No internal advertisement popup to open");
  }
}
