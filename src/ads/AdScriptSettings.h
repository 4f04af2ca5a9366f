#pragma once
// The mediator's and the internal advertisements' settings from the "ads" object of the game's
// settings file: the networks' production and test ids, the store-page link prefixes and the promoted
// games' packages. Keys left out keep the values below; so does a missing file or object. Each value
// of the wrong type is named in `errors` and keeps its default.
#include <filesystem>
#include <string>
#include <vector>

class AdScript;

struct AdScriptSettings {
  static constexpr const char* kKey = "ads";

  bool isTestingIds = false;
  std::string networkAID;
  std::string networkARewardedID;
  std::string networkBID;
  std::string networkCID;
  std::string testNetworkAID;
  std::string testNetworkARewardedID;
  std::string testNetworkBID;
  std::string storeLinkPrefix;
  // The promoted games: a package name per PackageId value, and the second publisher's link prefix.
  std::vector<std::string> packageNames;
  std::string secondStoreLinkPrefix;
  std::string makerStorePage;
  std::string siblingGameOneStorePage;
  std::string siblingGameTwoStorePage;
  std::string siblingGameOneName;
  std::string siblingGameTwoName;
  std::string socialPageLink;
  std::string videoChannelLink;

  void ApplyTo(AdScript& mediator) const;
};

struct AdScriptSettingsRead {
  AdScriptSettings settings;
  std::vector<std::string> errors;
};

AdScriptSettingsRead ReadAdScriptSettings(const std::filesystem::path& settingsFile);
