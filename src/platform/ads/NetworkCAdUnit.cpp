/*
 * Names rewardedVideo explicitly; any other value reads as interstitial.
 */
#include "platform/ads/NetworkCAdUnit.h"

const char* NetworkCAdUnitName(NetworkCAdUnit unit) {
  return unit == NetworkCAdUnit::rewardedVideo ? "rewardedVideo" : "interstitial";
}
