// settings.json is checked whole at start: every error names the file and the field, and with any
// error there are no settings to start with.
#include "scenes/content/GameSettings.h"

#include "ads/PackageId.h"
#include "app/FileBytes.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

namespace {

// Tests of the shipped file load this folder through AssetFiles. The broken cases parse its
// settings.json, damage that JSON in memory and pass the dumped text to GameSettings::Parse, so
// the file on disk is not changed. Their expected errors hold only while the shipped file has no
// error of its own.
const std::filesystem::path kShippedAssets = std::filesystem::path(AR_SOURCE_DIR) / "assets";

// Reads the file afresh on each call, so damage done by one test or one loop turn does not reach
// the next.
nlohmann::json Shipped() { return nlohmann::json::parse(FileBytes(kShippedAssets / "settings.json")); }

TEST(GameSettingsTest, TheShippedSettingsPassAndNameTheDemoSite) {
  const GameSettings::LoadResult loaded = GameSettings::Load(AssetFiles(kShippedAssets));
  // The settings are dereferenced below, so a failed load has to stop the test here. The message
  // is built only on failure, so front() is not called on the empty error list of a good load.
  ASSERT_TRUE(loaded.settings) << loaded.errors.front();
  EXPECT_EQ(loaded.settings->remoteConfigUrl, "http://127.0.0.1:8765/AdsetupXML.xml");
  EXPECT_EQ(loaded.settings->ads.packageNames.size(), static_cast<std::size_t>(kPackageIdCount));
  EXPECT_EQ(loaded.settings->adNetworks.For(AdNetworkId::NetworkB).watch, 2);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct BrokenSettingsRow {
  const char* name;
  // Gets the parsed document by reference and may replace it whole, as NotAnObject does when it
  // wraps it in an array.
  std::function<void(nlohmann::json&)> breakIt;
  const char* error;
};

// Each row may cause one error only. The misspelt rows therefore add a wrong key beside the right
// one: renaming it would also report the right key as missing.
const BrokenSettingsRow kBrokenSettings[] = {
    {"NoAds", [](nlohmann::json& s) { s.erase("ads"); }, "settings.json: ads: is missing"},
    {"AdsNotAnObject", [](nlohmann::json& s) { s["ads"] = nlohmann::json::array(); },
     "settings.json: ads: must be an object, got array"},
    {"AnIdMissing", [](nlohmann::json& s) { s["ads"].erase("networkAID"); },
     "settings.json: ads.networkAID: is missing"},
    {"AFlagOfTheWrongType", [](nlohmann::json& s) { s["ads"]["isTestingIds"] = "no"; },
     "settings.json: ads.isTestingIds: must be true or false, got string"},
    {"PackagesNotTexts",
     [](nlohmann::json& s) {
       // Neither element is a key and value pair, so the braces make a JSON array of two numbers.
       // The list has the right outer type and wrong entries, which is why the message still ends
       // in "got array".
       s["ads"]["packageNames"] = {1, 2};
     },
     "settings.json: ads.packageNames: must be a list of texts, got array"},
    {"NoPackages", [](nlohmann::json& s) { s["ads"]["packageNames"] = nlohmann::json::array(); },
     "settings.json: ads.packageNames: must hold 20 package names, one per promoted game, got 0"},
    {"AnEmptyPackage", [](nlohmann::json& s) { s["ads"]["packageNames"][4] = ""; },
     "settings.json: ads.packageNames: entry 4 is empty"},
    {"APackageThatMakesNoLink", [](nlohmann::json& s) { s["ads"]["packageNames"][7] = "com.x y"; },
     "settings.json: ads.packageNames: entry 7 makes no store link: the link holds whitespace: "
     "'market://details?id=com.x y'"},
    {"AScriptAsStorePrefix", [](nlohmann::json& s) { s["ads"]["storeLinkPrefix"] = "javascript:alert(1)//"; },
     "settings.json: ads.storeLinkPrefix: is no link the game opens: the scheme 'javascript:' opens neither a web "
     "page nor a store page: 'javascript:alert(1)//'"},
    {"ALocalFileAsPage", [](nlohmann::json& s) { s["ads"]["socialPageLink"] = "file:///etc/passwd"; },
     "settings.json: ads.socialPageLink: is no link the game opens: the scheme 'file:' opens neither a web page "
     "nor a store page: 'file:///etc/passwd'"},
    {"AnEmptyStorePage", [](nlohmann::json& s) { s["ads"]["makerStorePage"] = ""; },
     "settings.json: ads.makerStorePage: is no link the game opens: the link is empty: ''"},
    {"AMisspeltSetting", [](nlohmann::json& s) { s["ads"]["networkAId"] = "x"; },
     "settings.json: ads.networkAId: is no setting"},
    {"NoRemoteAddress", [](nlohmann::json& s) { s.erase("remoteConfigUrl"); },
     "settings.json: remoteConfigUrl: is missing"},
    {"AScriptAsRemoteAddress", [](nlohmann::json& s) { s["remoteConfigUrl"] = "javascript:alert(1)//"; },
     "settings.json: remoteConfigUrl: is not an http or https address: 'javascript:alert(1)//'"},
    {"ABadNetworkSetting", [](nlohmann::json& s) { s["adNetworks"]["NetworkA"]["fill"] = 3; },
     "settings.json: adNetworks.NetworkA: fill must be a number from 0 to 1, not '3'"},
    {"AMisspeltTopKey", [](nlohmann::json& s) { s["adNetwork"] = s["adNetworks"]; },
     "settings.json: adNetwork: is no setting"},
    {"NotAnObject", [](nlohmann::json& s) { s = nlohmann::json::array({s}); },
     "settings.json: must be an object of settings, got array"},
};

class BrokenSettingsTest : public ::testing::TestWithParam<BrokenSettingsRow> {};

TEST_P(BrokenSettingsTest, GiveNoSettingsAndOneErrorNamingTheFileAndTheField) {
  nlohmann::json settings = Shipped();
  GetParam().breakIt(settings);
  const GameSettings::LoadResult loaded = GameSettings::Parse(settings.dump());
  EXPECT_FALSE(loaded.settings.has_value());
  // Comparing the whole list pins the exact wording and also shows that one fault does not bring
  // further errors with it.
  EXPECT_EQ(loaded.errors, std::vector<std::string>{GetParam().error});
}

INSTANTIATE_TEST_SUITE_P(Rows, BrokenSettingsTest, ::testing::ValuesIn(kBrokenSettings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameSettingsTest, EverySettingOfTheAdsIsRequired) {
  // Walks the key table itself, so a key added there is covered without a new row here.
  for (const AdScriptSettingKey& setting : kAdScriptSettingKeys) {
    nlohmann::json settings = Shipped();
    settings["ads"].erase(setting.key);
    EXPECT_EQ(GameSettings::Parse(settings.dump()).errors,
              std::vector<std::string>{std::string("settings.json: ads.") + setting.key + ": is missing"});
  }
}

TEST(GameSettingsTest, AFileThatCannotBeReadOrParsedIsNamed) {
  TempFolder folder;
  // The temporary folder is empty, so the load fails at reading, before any parsing.
  const GameSettings::LoadResult missing = GameSettings::Load(AssetFiles(folder.Path()));
  EXPECT_EQ(missing.errors, std::vector<std::string>{"settings.json: cannot be read from " +
                                                     folder.File("settings.json") + ": there is no such file"});
  const GameSettings::LoadResult cut = GameSettings::Parse("{\"remoteConfigUrl\": ");
  ASSERT_EQ(cut.errors.size(), 1u);
  // Only the start of the message is pinned; the detail after it may change freely.
  EXPECT_TRUE(cut.errors.front().starts_with("settings.json: not valid JSON: ")) << cut.errors.front();
}

TEST(GameSettingsTest, EveryErrorOfTheFileIsNamedAtOnce) {
  nlohmann::json settings = Shipped();
  settings.erase("remoteConfigUrl");
  settings["ads"]["packageNames"] = nlohmann::json::array();
  settings["ads"]["storeLinkPrefix"] = "javascript:alert(1)//";
  // A missing key, a list of the wrong length and a refused link are three separate checks, so a
  // count of 3 shows that checking goes on after the first error.
  EXPECT_EQ(GameSettings::Parse(settings.dump()).errors.size(), 3u) << "expected one start to report every problem";
}

}  // namespace
