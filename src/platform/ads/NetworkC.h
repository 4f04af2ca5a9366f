#pragma once
// NetworkC's client library as the game calls it: events of its interstitial and of its rewarded
// video, initialisation with the application key for a list of ad units, interstitials loaded on
// request, a rewarded video the network keeps loaded by itself, and the application-pause notice.
// Every event is raised on the network's thread.
#include "platform/ads/AdError.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/NetworkCAdUnit.h"
#include "platform/ads/NetworkCPlacement.h"

#include <string>
#include <string_view>
#include <vector>

class NetworkC {
public:
  // An application key is 8 lower-case hexadecimal digits.
  static bool IsAppKey(std::string_view text);

  virtual ~NetworkC() = default;

  AdEvent<> onInterstitialAdReady;
  AdEvent<const AdError&> onInterstitialAdLoadFailed;
  AdEvent<> onInterstitialAdShowSucceeded;
  AdEvent<const AdError&> onInterstitialAdShowFailed;
  AdEvent<> onInterstitialAdClicked;
  AdEvent<> onInterstitialAdOpened;
  AdEvent<> onInterstitialAdClosed;

  AdEvent<> onRewardedVideoAdOpened;
  AdEvent<> onRewardedVideoAdClosed;
  AdEvent<bool> onRewardedVideoAvailabilityChanged;
  AdEvent<> onRewardedVideoAdStarted;
  AdEvent<> onRewardedVideoAdEnded;
  // Only while client-side callbacks are on; otherwise the network pays the reward server to server.
  AdEvent<const NetworkCPlacement&> onRewardedVideoAdRewarded;
  AdEvent<const AdError&> onRewardedVideoAdShowFailed;  // the code and its description
  AdEvent<const NetworkCPlacement&> onRewardedVideoAdClicked;

  // May be called once per ad unit, adding the units named.
  virtual void Init(const std::string& appKey, const std::vector<NetworkCAdUnit>& adUnits) = 0;
  virtual void SetClientSideCallbacks(bool on) = 0;
  virtual std::string GetAdvertiserId() const = 0;
  // Writes the network's check of its integration to the log.
  virtual void ValidateIntegration() const = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  virtual void OnApplicationPause(bool paused) = 0;
};
