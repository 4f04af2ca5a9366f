#pragma once
// Where the remote configuration document is fetched from: "remoteConfigUrl" in the game's settings
// file (settings.json in the assets folder), an http or https address. The boot scene gives it to the
// configuration reader.
#include <filesystem>
#include <string>

struct RemoteConfigAddress {
  static constexpr const char* kSettingsFile = "settings.json";
  static constexpr const char* kKey = "remoteConfigUrl";

  std::string url;    // empty when the setting cannot be had
  std::string error;  // then why, naming the file and the key

  static RemoteConfigAddress Read(const std::filesystem::path& settingsFile);
};
