#pragma once
// The mediator's and the internal advertisements' settings from the "ads" object of the game's
// settings file: the networks' production and test ids, the store-page link prefixes and the promoted
// games' packages. The mediator carries them as its own fields (it is made of them); each is written
// once, as a field below and a row of kAdScriptSettingKeys, which both the reading and the mediator's
// copy go by. The object is checked whole: every setting must be there with its type, every link and
// link prefix must pass the game's link policy, and there is a package name for each promoted game;
// a key that is no setting is an error too, as it would be read by nobody. Each error names the file
// and the field.
#include <nlohmann/json_fwd.hpp>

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

// One setting: its key in the "ads" object, the field it fills and, for a text, whether it is a link
// (or the start of one) that the device will be asked to open.
struct AdScriptSettingKey {
  const char* key;
  std::variant<bool AdScriptSettings::*, std::string AdScriptSettings::*, std::vector<std::string> AdScriptSettings::*>
      field;
  bool isLink = false;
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
    {"storeLinkPrefix", &AdScriptSettings::storeLinkPrefix, true},
    {"packageNames", &AdScriptSettings::packageNames},
    {"secondStoreLinkPrefix", &AdScriptSettings::secondStoreLinkPrefix, true},
    {"makerStorePage", &AdScriptSettings::makerStorePage, true},
    {"siblingGameOneStorePage", &AdScriptSettings::siblingGameOneStorePage, true},
    {"siblingGameTwoStorePage", &AdScriptSettings::siblingGameTwoStorePage, true},
    {"siblingGameOneName", &AdScriptSettings::siblingGameOneName},
    {"siblingGameTwoName", &AdScriptSettings::siblingGameTwoName},
    {"socialPageLink", &AdScriptSettings::socialPageLink, true},
    {"videoChannelLink", &AdScriptSettings::videoChannelLink, true},
};

struct AdScriptSettingsRead {
  AdScriptSettings settings;
  std::vector<std::string> errors;
};

// From the settings file's parsed document; `file` names it in the errors.
AdScriptSettingsRead ReadAdScriptSettings(const nlohmann::json& document, const std::string& file);
