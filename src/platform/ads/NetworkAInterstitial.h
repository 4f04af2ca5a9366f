#pragma once
// A NetworkA interstitial: one object per request, made for an ad-unit id. Its events are raised on
// the network's thread.
#include "platform/ads/AdEvent.h"
#include "platform/ads/NetworkAAdRequest.h"

#include <string>

class NetworkAInterstitial {
public:
  virtual ~NetworkAInterstitial() = default;

  AdEvent<> onAdLoaded;
  AdEvent<const std::string&> onAdFailedToLoad;  // the error message
  AdEvent<> onAdOpening;
  AdEvent<> onAdClosed;
  AdEvent<> onAdLeavingApplication;

  virtual void LoadAd(const NetworkAAdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Shows the loaded interstitial; without one nothing happens.
  virtual void Show() = 0;
  // The object loads and shows nothing more.
  virtual void Destroy() = 0;
};
