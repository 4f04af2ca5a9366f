/*
 * Turns network ids into names and back.
 */
#include "platform/ads/AdNetworkId.h"

const char* AdNetworkName(AdNetworkId id) {
  switch (id) {
    case AdNetworkId::NetworkA: return "NetworkA";
    case AdNetworkId::NetworkB: return "NetworkB";
    case AdNetworkId::NetworkC: return "NetworkC";
  }
  return "";
}

std::optional<AdNetworkId> ParseAdNetworkName(std::string_view text) {
  for (AdNetworkId id : kAdNetworkIds) {
    const std::string_view name = AdNetworkName(id);
    // For "NetworkB" the last character gives "B"; case counts, so "b" matches nothing and the
    // loop ends in nullopt.
    if (text == name || text == name.substr(name.size() - 1)) return id;
  }
  return std::nullopt;
}
