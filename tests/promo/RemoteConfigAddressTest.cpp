/*
 * Checks how the address of the remote configuration is taken from a JSON settings file. Read
 * answers with a url and an error text: on success the error is empty, on failure the url is empty
 * and the error gives the reason and names the file. The first test reads the shipped settings,
 * the others write their own file into a temporary folder.
 */
#include "promo/RemoteConfigAddress.h"

#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(RemoteConfigAddressTest, TheShippedSettingsNameTheDemoSite) {
  const RemoteConfigAddress address =
      RemoteConfigAddress::Read(std::filesystem::path(AR_SOURCE_DIR) / "assets" / RemoteConfigAddress::kSettingsFile);
  EXPECT_EQ(address.error, "");
  EXPECT_EQ(address.url, "http://127.0.0.1:8765/AdsetupXML.xml");
}

TEST(RemoteConfigAddressTest, TheAddressIsTakenAmongOtherSettings) {
  TempFolder folder;
  // The temporary stream closes at the end of this statement, so the file is complete before Read
  // opens it.
  std::ofstream(folder.File("settings.json")) << R"({"adNetworks": {}, "remoteConfigUrl": "https://x.test/a.xml"})";
  const RemoteConfigAddress address = RemoteConfigAddress::Read(folder.File("settings.json"));
  EXPECT_EQ(address.url, "https://x.test/a.xml");
  EXPECT_EQ(address.error, "");
}

TEST(RemoteConfigAddressTest, ASettingThatCannotBeHadGivesNoAddressAndSaysWhy) {
  struct Case {
    const char* text;  // null: no file at all
    const char* errorPart;
  };
  // The cases go from the outside in: no file, text cut off in the middle, valid JSON that is no
  // object, a missing setting, a setting of the wrong type, and texts that are no http or https
  // address.
  const Case cases[] = {
      {nullptr, "cannot be read"},
      {"{\"remoteConfigUrl\": ", "is not JSON"},
      {"[\"http://x.test/a.xml\"]", "is not a JSON object"},
      {"{\"adNetworks\": {}}", "has no \"remoteConfigUrl\""},
      {"{\"remoteConfigUrl\": 12}", "\"remoteConfigUrl\" is not a text"},
      {"{\"remoteConfigUrl\": \"ftp://x.test/a.xml\"}", "not an http or https address: 'ftp://x.test/a.xml'"},
      {"{\"remoteConfigUrl\": \"\"}", "not an http or https address"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    // The null case leaves the folder empty, so Read meets a path without a file.
    if (c.text) std::ofstream(folder.File("settings.json")) << c.text;
    const RemoteConfigAddress address = RemoteConfigAddress::Read(folder.File("settings.json"));
    EXPECT_EQ(address.url, "") << "for " << (c.text ? c.text : "no file");
    EXPECT_NE(address.error.find(c.errorPart), std::string::npos)
        << "expected '" << c.errorPart << "', got '" << address.error << "'";
    EXPECT_NE(address.error.find("settings.json"), std::string::npos) << "expected the file named: " << address.error;
  }
}

}  // namespace
