// The "adNetworks" object of the settings file.
#include "platform/ads/AdNetworksSettingsFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Parses JSON written in the test and hands it to ReadAdNetworksSettings, which gives back the
// settings and a list of errors together. The tests check that good fields reach the network they
// stand under, that fields left out or refused keep their defaults, and that one bad entry does
// not stop the others from being read. The name "settings.json" is the label that opens each
// expected error.
AdNetworksSettingsRead ReadText(const std::string& text) {
  return ReadAdNetworksSettings(nlohmann::json::parse(text), "settings.json");
}

TEST(AdNetworksSettingsFileTest, EachNetworkTakesTheKeysItNames) {
  const auto read = ReadText(R"({
    "remoteConfigUrl": "http://127.0.0.1/AdsetupXML.xml",
    "adNetworks": {
      "NetworkA": {"fill": 0.5, "latency": 2, "viewer": "skip", "fail": null},
      "NetworkC": {"fail": "500:Server error", "watch": 0}
    }})");
  // front() is evaluated only when the check fails, which means the list has an entry; on an empty
  // list it would be undefined.
  EXPECT_TRUE(read.errors.empty()) << read.errors.front();
  const AdNetworkSettings& a = read.settings.For(AdNetworkId::NetworkA);
  EXPECT_EQ(a.fill, 0.5);
  EXPECT_EQ(a.latency, 2);
  EXPECT_EQ(a.viewer, ViewerAction::skip);
  // A null for "fail" counts as no failure, not as a value of the wrong kind.
  EXPECT_FALSE(a.failure);
  // The text is split at the colon into code 500 and message "Server error".
  EXPECT_EQ(read.settings.For(AdNetworkId::NetworkC).failure, (AdError{500, "Server error"}));
  EXPECT_EQ(read.settings.For(AdNetworkId::NetworkC).watch, 0);
  EXPECT_EQ(read.settings.For(AdNetworkId::NetworkB).fill, AdNetworkSettings().fill);
}

TEST(AdNetworksSettingsFileTest, ErrorsNameTheFileTheNetworkAndTheField) {
  const auto read = ReadText(R"({"adNetworks": {
      "NetworkA": {"fill": 3, "latency": 0.25},
      "NetworkB": {"viewer": true, "colour": "red"},
      "A": {"fill": 1},
      "NetworkC": 5}})");
  // Networks and keys in name order, as the reader visits them.
  const std::vector<std::string> expected{
      "settings.json: adNetworks: unknown network \"A\" (NetworkA, NetworkB or NetworkC)",
      "settings.json: adNetworks.NetworkA: fill must be a number from 0 to 1, not '3'",
      "settings.json: adNetworks.NetworkB: unknown setting 'colour' (fill, latency, watch, viewer, fail)",
      "settings.json: adNetworks.NetworkB: viewer must be a number or a text, got boolean",
      "settings.json: adNetworks.NetworkC: must be an object, got number",
  };
  EXPECT_EQ(read.errors, expected);
  EXPECT_EQ(read.settings.For(AdNetworkId::NetworkA).latency, 0.25) << "expected good fields read beside bad ones";
  // The refused 3 is dropped, not clamped to 1 by way of the range: fill stays at whatever a new
  // AdNetworkSettings holds.
  EXPECT_EQ(read.settings.For(AdNetworkId::NetworkA).fill, AdNetworkSettings().fill);
}

TEST(AdNetworksSettingsFileTest, AMissingKeyLeavesTheDefaultsAndAKeyOfTheWrongKindIsAnError) {
  EXPECT_TRUE(ReadText(R"({"remoteConfigUrl": "x"})").errors.empty());
  EXPECT_EQ(ReadText(R"({"adNetworks": []})").errors,
            std::vector<std::string>{"settings.json: adNetworks: must be an object, got array"});
}

}  // namespace
