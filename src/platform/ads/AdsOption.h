#pragma once
// The --ads option: settings of the simulated ad networks on the command line, over those of the
// settings file. Networks are parted by ';', their settings by ',':
//   A:fill=1,latency=0.5;B:fill=0;C:fail=500:Server error,viewer=skip
// A network is named by its letter or its full name (NetworkA); the keys are those of
// AdNetworkSettings.h. A text may not hold ',' or ';'. A key may come once in a part; a later part for the same
// network wins over an earlier one.
#include "platform/ads/AdNetworksSettings.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

class AdsOption {
public:
  // A checked option, or why it is not understood (naming the network and the setting).
  static std::variant<AdsOption, std::string> Parse(std::string_view text);

  void ApplyTo(AdNetworksSettings& settings) const;

private:
  struct Setting {
    AdNetworkId network;
    std::string key;
    std::string value;
  };

  std::vector<Setting> settings_;
};
