#pragma once
// The mediator's and the internal advertisements' settings from the "ads" object of the game's
// settings file: the networks' production and test ids, the store-page link prefixes and the promoted
// games' packages. The mediator carries them as its own fields (it is made of them); each is written
// once, as a field below and a row of kAdScriptSettingKeys, which both the reading and the mediator's
// copy go by. Keys left out keep the values below; so does a missing file or object. Each value of
// the wrong type is named in `errors` and keeps its default; so is a key that is no setting, which
// would otherwise be read by nobody.
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

struct AdScriptSettings {
  static constexpr const char* kKey = "ads";

  bool isTestingIds = false;
  std::string networkAID;
  std::string networkARewardedID;
  std::string networkBID;
  std::string networkCID;
  // Test-mode ids and the store-page link prefix.
  std::string testNetworkAID;
  std::string testNetworkARewardedID;
  std::string testNetworkBID;
  std::string storeLinkPrefix;
  // The promoted games: a package name per PackageId value, and the second publisher's link prefix.
  std::vector<std::string> packageNames;
  std::string secondStoreLinkPrefix;
  // Store and web pages the promotion opens: the maker's page of games, the two sibling games (with
  // the names their buttons show), the maker's social-network page and video channel.
  std::string makerStorePage;
  std::string siblingGameOneStorePage;
  std::string siblingGameTwoStorePage;
  std::string siblingGameOneName;
  std::string siblingGameTwoName;
  std::string socialPageLink;
  std::string videoChannelLink;
};

// One setting: its key in the "ads" object and the field it fills.
struct AdScriptSettingKey {
  const char* key;
  std::variant<bool AdScriptSettings::*, std::string AdScriptSettings::*, std::vector<std::string> AdScriptSettings::*>
      field;
};

inline const AdScriptSettingKey kAdScriptSettingKeys[] = {
    {"isTestingIds", &AdScriptSettings::isTestingIds},
    {"networkAID", &AdScriptSettings::networkAID},
    {"networkARewardedID", &AdScriptSettings::networkARewardedID},
    {"networkBID", &AdScriptSettings::networkBID},
    {"networkCID", &AdScriptSettings::networkCID},
    {"testNetworkAID", &AdScriptSettings::testNetworkAID},
    {"testNetworkARewardedID", &AdScriptSettings::testNetworkARewardedID},
    {"testNetworkBID", &AdScriptSettings::testNetworkBID},
    {"storeLinkPrefix", &AdScriptSettings::storeLinkPrefix},
    {"packageNames", &AdScriptSettings::packageNames},
    {"secondStoreLinkPrefix", &AdScriptSettings::secondStoreLinkPrefix},
    {"makerStorePage", &AdScriptSettings::makerStorePage},
    {"siblingGameOneStorePage", &AdScriptSettings::siblingGameOneStorePage},
    {"siblingGameTwoStorePage", &AdScriptSettings::siblingGameTwoStorePage},
    {"siblingGameOneName", &AdScriptSettings::siblingGameOneName},
    {"siblingGameTwoName", &AdScriptSettings::siblingGameTwoName},
    {"socialPageLink", &AdScriptSettings::socialPageLink},
    {"videoChannelLink", &AdScriptSettings::videoChannelLink},
};

struct AdScriptSettingsRead {
  AdScriptSettings settings;
  std::vector<std::string> errors;
};

// From the settings file's parsed document; `file` names it in the errors.
AdScriptSettingsRead ReadAdScriptSettings(const nlohmann::json& document, const std::string& file);
AdScriptSettingsRead ReadAdScriptSettings(const std::filesystem::path& settingsFile);
