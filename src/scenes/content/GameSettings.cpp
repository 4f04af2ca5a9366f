/*
 * Reads the settings file in one pass and answers settings only if no check failed. Load passes
 * the bytes to Parse, which refuses unknown top-level keys and then gives the whole document to
 * three readers, one per section. Their errors are gathered in one list, so a fault in one section
 * does not hide those in another.
 */
#include "scenes/content/GameSettings.h"

#include "platform/ads/AdNetworksSettingsFile.h"
#include "promo/RemoteConfigAddress.h"
#include "scenes/content/JsonFieldReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace {

// A new section's key has to be added here, or Parse refuses any file that uses it.
constexpr std::array<std::string_view, 3> kTopKeys{RemoteConfigAddress::kKey, "adNetworks", AdScriptSettings::kKey};

}  // namespace

GameSettings::LoadResult GameSettings::Load(const AssetFiles& assets) {
  const FileRead read = assets.Read(kFileName);
  if (!read.Ok()) return {std::nullopt, {fmt::format("{}: {}", kFileName, read.reason)}};
  return Parse(read.bytes);
}

GameSettings::LoadResult GameSettings::Parse(std::string_view text) {
  const std::string file(kFileName);
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    return {std::nullopt, {fmt::format("{}: not valid JSON: {}", file, JsonErrorText(error))}};
  }
  // Answered at once, because the sections below are looked up by key.
  if (!document.is_object())
    return {std::nullopt, {fmt::format("{}: must be an object of settings, got {}", file, document.type_name())}};

  LoadResult result;
  for (const auto& [key, value] : document.items())
    if (std::find(kTopKeys.begin(), kTopKeys.end(), key) == kTopKeys.end())
      result.errors.push_back(fmt::format("{}: {}: is no setting", file, key));
  GameSettings settings;
  RemoteConfigAddress remote = RemoteConfigAddress::Read(document, file);
  if (!remote.error.empty()) result.errors.push_back(std::move(remote.error));
  settings.remoteConfigUrl = std::move(remote.url);
  AdNetworksSettingsRead networks = ReadAdNetworksSettings(document, file);
  result.errors.insert(result.errors.end(), networks.errors.begin(), networks.errors.end());
  settings.adNetworks = networks.settings;
  AdScriptSettingsRead ads = ReadAdScriptSettings(document, file);
  result.errors.insert(result.errors.end(), ads.errors.begin(), ads.errors.end());
  settings.ads = std::move(ads.settings);
  // Sections that read well are dropped too when another failed, so no caller sees half-filled
  // settings.
  if (result.errors.empty()) result.settings = std::move(settings);
  return result;
}
