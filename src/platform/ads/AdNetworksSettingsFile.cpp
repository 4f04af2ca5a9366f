/*
 * Reads the networks' settings out of a parsed document, starting from the defaults and collecting
 * errors instead of stopping at the first. Each value becomes text and goes through
 * ApplyAdSetting, so the file is held to the same checks as any other caller, and one refused
 * field does not keep its neighbours from being applied.
 */
#include "platform/ads/AdNetworksSettingsFile.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace {

constexpr const char* kKey = "adNetworks";

// The value as the text the settings keys are read from: numbers as written, null as "none".
std::optional<std::string> SettingText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  // So "fail": null switches the failure off, while "latency": null is refused, as "none" is not a
  // number.
  if (value.is_null()) return "none";
  return std::nullopt;
}

void ReadNetwork(const nlohmann::json& object, AdNetworkSettings& settings, const std::string& where,
                 std::vector<std::string>& errors) {
  if (!object.is_object()) {
    errors.push_back(where + ": must be an object, got " + object.type_name());
    return;
  }
  for (const auto& [key, value] : object.items()) {
    const auto text = SettingText(value);
    if (!text) {
      errors.push_back(where + ": " + key + " must be a number or a text, got " + value.type_name());
      continue;
    }
    if (auto error = ApplyAdSetting(settings, key, *text)) errors.push_back(where + ": " + *error);
  }
}

}  // namespace

AdNetworksSettingsRead ReadAdNetworksSettings(const nlohmann::json& document, const std::string& name) {
  AdNetworksSettingsRead read;
  if (!document.is_object() || !document.contains(kKey)) return read;
  const nlohmann::json& networks = document[kKey];
  const std::string where = name + ": " + kKey;
  if (!networks.is_object()) {
    read.errors.push_back(where + ": must be an object, got " + networks.type_name());
    return read;
  }
  for (const auto& [networkName, object] : networks.items()) {
    const auto network = ParseAdNetworkName(networkName);
    // ParseAdNetworkName also takes the letter alone; comparing with the full name refuses "A" as
    // a key here.
    if (!network || networkName != AdNetworkName(*network)) {
      read.errors.push_back(where + ": unknown network \"" + networkName + "\" (NetworkA, NetworkB or NetworkC)");
      continue;
    }
    // With the name "game.json", an error from here starts with "game.json: adNetworks.NetworkA:
    // ".
    ReadNetwork(object, read.settings.For(*network), where + "." + networkName, read.errors);
  }
  return read;
}
