/*
 * Reads the ad settings from one object inside a JSON file and copies them onto the mediator.
 * Reading never stops at a bad value: the result carries the settings together with a list of
 * error texts, and whatever could not be read keeps its default. ApplyTo is a separate step, so a
 * caller can look at the errors first.
 */
#include "ads/AdScriptSettings.h"

#include "ads/AdScript.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {
// An absent key is no error and leaves the default. A value of the wrong type, such as the text
// "yes" for isTestingIds, adds one message naming the file and key.
template <class T>
void Take(const nlohmann::json& ads, const char* key, T& field, const std::string& file, std::vector<std::string>& errors) {
  const auto found = ads.find(key);
  if (found == ads.end()) return;
  try {
    // The conversion throws before the assignment, so a failed read leaves the field as it was.
    field = found->get<T>();
  } catch (const nlohmann::json::exception&) {
    errors.push_back(file + ": \"" + AdScriptSettings::kKey + "\"." + key + " has the wrong type");
  }
}
}  // namespace

// Has to run before the first menu event, which initialises NetworkB with the id set here. The
// package names and the second store prefix are not passed on, as the mediator has no fields for
// them.
void AdScriptSettings::ApplyTo(AdScript& mediator) const {
  mediator.isTestingIds = isTestingIds;
  mediator.networkAID = networkAID;
  mediator.networkARewardedID = networkARewardedID;
  mediator.networkBID = networkBID;
  mediator.networkCID = networkCID;
  mediator.testNetworkAID = testNetworkAID;
  mediator.testNetworkARewardedID = testNetworkARewardedID;
  mediator.testNetworkBID = testNetworkBID;
  mediator.storeLinkPrefix = storeLinkPrefix;
  mediator.makerStorePage = makerStorePage;
  mediator.siblingGameOneStorePage = siblingGameOneStorePage;
  mediator.siblingGameTwoStorePage = siblingGameTwoStorePage;
  mediator.siblingGameOneName = siblingGameOneName;
  mediator.siblingGameTwoName = siblingGameTwoName;
  mediator.socialPageLink = socialPageLink;
  mediator.videoChannelLink = videoChannelLink;
}

AdScriptSettingsRead ReadAdScriptSettings(const std::filesystem::path& settingsFile) {
  AdScriptSettingsRead read;
  std::ifstream in(settingsFile);
  // A file that cannot be opened counts as "no settings": defaults and no error.
  if (!in) return read;
  // The false argument makes the parser return a discarded value on bad syntax instead of
  // throwing; the check below turns that into an error text.
  const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  const std::string file = settingsFile.string();
  if (document.is_discarded() || !document.is_object()) {
    read.errors.push_back(file + ": not a JSON object");
    return read;
  }
  const auto ads = document.find(AdScriptSettings::kKey);
  // A file without this section is valid too and gives the defaults.
  if (ads == document.end()) return read;
  if (!ads->is_object()) {
    read.errors.push_back(file + ": \"" + AdScriptSettings::kKey + "\" is not an object");
    return read;
  }
  AdScriptSettings& s = read.settings;
  auto& errors = read.errors;
  // Each key is taken on its own, so one wrong type does not stop the rest and a single read
  // reports all of them.
  Take(*ads, "isTestingIds", s.isTestingIds, file, errors);
  Take(*ads, "networkAID", s.networkAID, file, errors);
  Take(*ads, "networkARewardedID", s.networkARewardedID, file, errors);
  Take(*ads, "networkBID", s.networkBID, file, errors);
  Take(*ads, "networkCID", s.networkCID, file, errors);
  Take(*ads, "testNetworkAID", s.testNetworkAID, file, errors);
  Take(*ads, "testNetworkARewardedID", s.testNetworkARewardedID, file, errors);
  Take(*ads, "testNetworkBID", s.testNetworkBID, file, errors);
  Take(*ads, "storeLinkPrefix", s.storeLinkPrefix, file, errors);
  Take(*ads, "packageNames", s.packageNames, file, errors);
  Take(*ads, "secondStoreLinkPrefix", s.secondStoreLinkPrefix, file, errors);
  Take(*ads, "makerStorePage", s.makerStorePage, file, errors);
  Take(*ads, "siblingGameOneStorePage", s.siblingGameOneStorePage, file, errors);
  Take(*ads, "siblingGameTwoStorePage", s.siblingGameTwoStorePage, file, errors);
  Take(*ads, "siblingGameOneName", s.siblingGameOneName, file, errors);
  Take(*ads, "siblingGameTwoName", s.siblingGameTwoName, file, errors);
  Take(*ads, "socialPageLink", s.socialPageLink, file, errors);
  Take(*ads, "videoChannelLink", s.videoChannelLink, file, errors);
  return read;
}
