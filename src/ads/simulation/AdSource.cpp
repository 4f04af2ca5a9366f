/*
 * Translates ad sources to report names and network names to ad sources.
 */
#include "ads/simulation/AdSource.h"

#include "platform/ads/AdNetworkId.h"

const char* AdSourceName(AdSource source) {
  switch (source) {
    case AdSource::NetworkA: return "NetworkA";
    case AdSource::NetworkB: return "NetworkB";
    case AdSource::NetworkC: return "NetworkC";
    case AdSource::inHouse: return "in-house";
    case AdSource::none: break;
  }
  return "none";
}

// An unknown name gives no value at all, which is different from AdSource::none, the answer for a
// slot where nothing was shown.
std::optional<AdSource> AdSourceOfNetwork(std::string_view networkName) {
  const auto network = ParseAdNetworkName(networkName);
  if (!network) return std::nullopt;
  switch (*network) {
    case AdNetworkId::NetworkA: return AdSource::NetworkA;
    case AdNetworkId::NetworkB: return AdSource::NetworkB;
    case AdNetworkId::NetworkC: break;
  }
  // Reached by NetworkC alone, as the other two networks return inside the switch.
  return AdSource::NetworkC;
}
