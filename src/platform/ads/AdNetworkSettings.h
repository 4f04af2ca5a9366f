#pragma once
// How one simulated ad network behaves. The same keys serve the settings file ("adNetworks"), the
// --ads option and the dump:
//   fill=RATE        share of loads that get an ad, 0 to 1 (1: every load, 0: none)
//   latency=SECONDS  from a load to its answer
//   watch=SECONDS    how long the viewer stays on a shown ad before acting
//   viewer=ACTION    watch, skip, close or click (see ViewerAction.h)
//   fail=CODE[:TEXT] every load fails with this error; fail=none switches failures off
#include "platform/ads/AdError.h"
#include "platform/ads/ViewerAction.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

struct AdNetworkSettings {
  double fill = 1.0;
  double latency = 1.0;
  double watch = 2.0;
  ViewerAction viewer = ViewerAction::watch;
  std::optional<AdError> failure;
};

// Sets one key from its text; answers why the key or the value is not understood, changing nothing then.
std::optional<std::string> ApplyAdSetting(AdNetworkSettings& settings, std::string_view key, std::string_view value);
// The settings under the same keys (fail as "CODE:TEXT", or null).
nlohmann::json AdSettingsJson(const AdNetworkSettings& settings);
