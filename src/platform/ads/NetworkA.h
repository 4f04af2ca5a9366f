#pragma once
// NetworkA's client library as the game calls it: initialisation, interstitial objects made per
// ad-unit id, and the one process-wide rewarded-video object.
#include "platform/ads/NetworkAInterstitial.h"
#include "platform/ads/NetworkARewardedVideo.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class NetworkA {
public:
  // An ad-unit id is this prefix, a 16-digit publisher number, "/" and a 10-digit unit number.
  static constexpr std::string_view kPublisherPrefix = "na-app-pub-";
  // The network's published test ad units, which serve test ads only.
  static constexpr std::string_view kTestInterstitialAdUnitId = "na-app-pub-0000000000000000/1000000001";
  static constexpr std::string_view kTestRewardedAdUnitId = "na-app-pub-0000000000000000/1000000002";

  static bool IsAdUnitId(std::string_view text);

  virtual ~NetworkA() = default;

  // Loads made before this is called fail. The completion runs on the network's thread.
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual std::shared_ptr<NetworkAInterstitial> CreateInterstitial(const std::string& adUnitId) = 0;
  virtual NetworkARewardedVideo& RewardedVideo() = 0;
};
