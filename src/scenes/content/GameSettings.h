#pragma once
// The game's settings, settings.json among the packaged files, read and checked whole once at start
// and handed to their three users: the address of the remote configuration document
// ("remoteConfigUrl"), how the simulated ad networks behave ("adNetworks") and the mediator's ids,
// links and promoted packages ("ads"). Each error names the file and the field; with any error the
// game does not start, as with damaged game data.
#include "ads/AdScriptSettings.h"
#include "platform/ads/AdNetworksSettings.h"
#include "platform/files/AssetFiles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GameSettings {
  static constexpr std::string_view kFileName = "settings.json";

  std::string remoteConfigUrl;
  AdNetworksSettings adNetworks;
  AdScriptSettings ads;

  struct LoadResult;

  static LoadResult Load(const AssetFiles& assets);
  static LoadResult Parse(std::string_view text);
};

struct GameSettings::LoadResult {
  // None when any check failed.
  std::optional<GameSettings> settings;
  std::vector<std::string> errors;
};
