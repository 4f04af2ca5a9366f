#pragma once
// The kinds of ad NetworkC is initialised for.
enum class NetworkCAdUnit { rewardedVideo, interstitial };

const char* NetworkCAdUnitName(NetworkCAdUnit unit);
