#pragma once
// Where the ad of an interstitial slot or of a rewarded request came from, as the player saw it: one
// of the three networks' ads on screen, the in-house advertisement popup, or nothing.
#include <array>
#include <optional>
#include <string_view>

enum class AdSource { NetworkA, NetworkB, NetworkC, inHouse, none };

inline constexpr std::array kAdSources = {AdSource::NetworkA, AdSource::NetworkB, AdSource::NetworkC, AdSource::inHouse,
                                          AdSource::none};

// "NetworkA", "NetworkB", "NetworkC", "in-house", "none".
const char* AdSourceName(AdSource source);
// The source of an ad a network put on screen, by the network's name ("NetworkB").
std::optional<AdSource> AdSourceOfNetwork(std::string_view networkName);
