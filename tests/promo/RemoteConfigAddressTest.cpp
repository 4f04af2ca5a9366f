/*
 * Checks how the address of the remote configuration is taken from parsed settings: a usable one
 * comes back with an empty error, an unusable one as an empty address with the reason. Both tests
 * go through one helper that parses a literal text.
 */
#include "promo/RemoteConfigAddress.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// The text must be valid JSON, since parse throws otherwise. The file name is just a label here:
// it opens the expected messages, and no file is read.
RemoteConfigAddress ReadText(const std::string& text) {
  return RemoteConfigAddress::Read(nlohmann::json::parse(text), "settings.json");
}

TEST(RemoteConfigAddressTest, TheAddressIsTakenAmongOtherSettings) {
  const RemoteConfigAddress address = ReadText(R"({"adNetworks": {}, "remoteConfigUrl": "https://x.test/a.xml"})");
  EXPECT_EQ(address.url, "https://x.test/a.xml");
  EXPECT_EQ(address.error, "");
}

// A file that cannot be read or is no JSON is the settings file's own error (GameSettingsTest).
TEST(RemoteConfigAddressTest, ASettingThatCannotBeHadGivesNoAddressAndSaysWhy) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The cases go from the outside in: the root's type, the key's presence, the value's type, then
  // its scheme.
  const Case cases[] = {
      {"[\"http://x.test/a.xml\"]", "settings.json: is not a JSON object of settings"},
      {"{\"adNetworks\": {}}", "settings.json: remoteConfigUrl: is missing"},
      {"{\"remoteConfigUrl\": 12}", "settings.json: remoteConfigUrl: must be a text, got number"},
      {"{\"remoteConfigUrl\": \"ftp://x.test/a.xml\"}",
       "settings.json: remoteConfigUrl: is not an http or https address: 'ftp://x.test/a.xml'"},
      {"{\"remoteConfigUrl\": \"\"}", "settings.json: remoteConfigUrl: is not an http or https address: ''"},
  };
  for (const Case& c : cases) {
    const RemoteConfigAddress address = ReadText(c.text);
    EXPECT_EQ(address.url, "") << "for " << c.text;
    EXPECT_EQ(address.error, c.error) << "for " << c.text;
  }
}

}  // namespace
