#pragma once
// The "adNetworks" object of the game's settings file: one object per network, named "NetworkA",
// "NetworkB", "NetworkC", with the keys of AdNetworkSettings.h, e.g.
//   "adNetworks": {"NetworkA": {"fill": 1, "latency": 1.5, "watch": 2, "viewer": "watch", "fail": null}}
// Keys and networks left out keep their defaults, and so does a missing "adNetworks": they describe how
// the simulated networks behave, which has a default for everything.
#include "platform/ads/AdNetworksSettings.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

struct AdNetworksSettingsRead {
  AdNetworksSettings settings;
  // Each names the file, the network and the field; the fields in error keep their defaults.
  std::vector<std::string> errors;
};

// From the settings file's parsed document; `file` names it in the errors.
AdNetworksSettingsRead ReadAdNetworksSettings(const nlohmann::json& document, const std::string& file);
