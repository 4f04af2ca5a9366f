#pragma once
// The settings of the three simulated ad networks together.
#include "platform/ads/AdNetworkId.h"
#include "platform/ads/AdNetworkSettings.h"

#include <array>
#include <cstddef>

struct AdNetworksSettings {
  std::array<AdNetworkSettings, std::size(kAdNetworkIds)> networks;

  AdNetworkSettings& For(AdNetworkId id) { return networks[static_cast<std::size_t>(id)]; }
  const AdNetworkSettings& For(AdNetworkId id) const { return networks[static_cast<std::size_t>(id)]; }
};
