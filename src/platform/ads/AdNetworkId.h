#pragma once
// The three ad networks the game serves ads from, and their names in settings, scripts and the dump.
#include <optional>
#include <string_view>

enum class AdNetworkId { NetworkA, NetworkB, NetworkC };

inline constexpr AdNetworkId kAdNetworkIds[] = {AdNetworkId::NetworkA, AdNetworkId::NetworkB, AdNetworkId::NetworkC};

// "NetworkA", "NetworkB", "NetworkC".
const char* AdNetworkName(AdNetworkId id);
// The full name or its letter alone ("NetworkA" or "A").
std::optional<AdNetworkId> ParseAdNetworkName(std::string_view text);
