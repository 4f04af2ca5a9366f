#pragma once
// NetworkA's one process-wide rewarded-video object. Its events are raised on the network's thread.
#include "platform/ads/AdEvent.h"
#include "platform/ads/NetworkAAdRequest.h"
#include "platform/ads/NetworkAReward.h"

#include <string>

class NetworkARewardedVideo {
public:
  virtual ~NetworkARewardedVideo() = default;

  AdEvent<> onAdLoaded;
  AdEvent<const std::string&> onAdFailedToLoad;  // the error message
  AdEvent<> onAdOpening;
  AdEvent<> onAdStarted;
  AdEvent<const NetworkAReward&> onAdRewarded;
  AdEvent<> onAdClosed;
  AdEvent<> onAdLeavingApplication;

  virtual void LoadAd(const NetworkAAdRequest& request, const std::string& adUnitId) = 0;
  virtual bool IsLoaded() const = 0;
  // Shows the loaded video; without one nothing happens.
  virtual void Show() = 0;
};
