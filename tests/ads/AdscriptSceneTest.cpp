/*
 * Opens the boot scene that AdscriptScene registers on a test engine, then inspects the mediator
 * found in AdScript::_instance: which popups are visible, how they are layered, and whether they
 * survive the move to the menu. The scene tests depend on a fresh store installed before the scene
 * opens, because a stored "firstTime" decides whether the privacy prompt appears. The settings
 * tests need no engine: they parse assets/settings.json, in some cases with one key of its "ads"
 * object changed, and check both the values and the error texts that ReadAdScriptSettings returns.
 */
#include "ads/AdScript.h"
#include "ads/AdScriptSettings.h"
#include "app/FileBytes.h"
#include "platform/ads/NetworkA.h"
#include "platform/ads/NetworkB.h"
#include "platform/ads/NetworkC.h"
#include "platform/analytics/Analytics.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"
#include "scenes/builders/AdscriptScene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace {

class AdscriptSceneTest : public EngineFixture {
protected:
  // Each test gets an empty in-memory store, so no acceptance of the prompt carries over from an
  // earlier one. MenuScene gets a build function that does nothing, which gives OpenMenuScene a
  // target without building the real menu.
  void SetUp() override {
    Prefs::Install(std::make_unique<MemoryKeyValueStore>());
    Analytics::Install(nullptr);
    engine.RegisterScene("MenuScene", 1, [](Engine&) {});
  }
};

// "firstTime" is left unset here, which is what brings the prompt up;
// MediatorAndItsPopupsOutliveTheBootScene sets it to 1 and expects none.
TEST_F(AdscriptSceneTest, BootShowsTheLoadingPageAndThePrivacyPromptWithEveryOtherPopupHidden) {
  AdScriptSettings settings;
  settings.networkCID = "9c4e1a7b";
  AdscriptScene::Register(engine, settings, "");
  engine.OpenFirstScene("AdscriptScene");
  AdScript* ads = AdScript::_instance.Get();
  ASSERT_NE(ads, nullptr) << "expected the mediator created with the boot scene";
  EXPECT_TRUE(ads->loadingPage->ActiveSelf());
  EXPECT_TRUE(ads->privacyPopup->ActiveSelf());
  for (const Ref<SceneObject>* panel : {&ads->MenuAd, &ads->exitPopUp, &ads->ratePopup, &ads->sharePopup,
                                        &ads->moreGamesPopup, &ads->freeGiftPopUp, &ads->internalAdPopup})
    EXPECT_FALSE((*panel)->ActiveSelf()) << "expected '" << (*panel)->name << "' hidden";
  // Shows that the settings handed to Register reach the mediator's own fields.
  EXPECT_EQ(ads->networkCID, "9c4e1a7b");
}

TEST_F(AdscriptSceneTest, ThePrivacyPromptIsDrawnOverEveryPopupButTheExitPage) {
  AdscriptScene::Register(engine, AdScriptSettings{}, "");
  engine.OpenFirstScene("AdscriptScene");
  AdScript* ads = AdScript::_instance.Get();
  ASSERT_NE(ads, nullptr);
  const std::vector<SceneObject*>& layers = ads->Object().Children();
  // Depth is the position among the mediator's children, a later child being drawn over an earlier
  // one. A panel that is no direct child gets layers.size(), so a popup moved elsewhere fails the
  // "under the prompt" loop.
  const auto depth = [&](const Ref<SceneObject>& panel) {
    return std::find(layers.begin(), layers.end(), panel.Get()) - layers.begin();
  };
  for (const Ref<SceneObject>* panel : {&ads->loadingPage, &ads->MenuAd, &ads->ratePopup, &ads->sharePopup,
                                        &ads->moreGamesPopup, &ads->freeGiftPopUp, &ads->internalAdPopup})
    EXPECT_LT(depth(*panel), depth(ads->privacyPopup)) << "expected '" << (*panel)->name << "' under the prompt";
  EXPECT_GT(depth(ads->exitPopUp), depth(ads->privacyPopup)) << "expected the exit page over the prompt";
}

TEST_F(AdscriptSceneTest, MediatorAndItsPopupsOutliveTheBootScene) {
  // Has to be stored before the scene opens, since the prompt's state is checked before any frame
  // has run.
  Prefs::SetInt("firstTime", 1);
  AdscriptScene::Register(engine, AdScriptSettings{}, "");
  engine.OpenFirstScene("AdscriptScene");
  AdScript* ads = AdScript::_instance.Get();
  ASSERT_NE(ads, nullptr);
  EXPECT_FALSE(ads->privacyPopup->ActiveSelf()) << "expected no prompt once accepted";
  RunFrames(1);
  ads->OpenMenuScene();
  RunFrames(2);
  EXPECT_EQ(engine.ActiveSceneName(), "MenuScene");
  // Compares with the pointer taken in the boot scene, so a second mediator that took over
  // _instance would fail here.
  EXPECT_EQ(AdScript::_instance.Get(), ads);
  EXPECT_TRUE(ads->exitPopUp.IsSet()) << "expected the popups kept with the mediator";
  EXPECT_FALSE(ads->loadingPage->ActiveSelf());
}

// The shipped settings document with one change to its "ads" object.
nlohmann::json ShippedWithAds(const char* key, const nlohmann::json& value) {
  // The path is built from the source directory, so the result doesn't depend on where the tests
  // are started.
  nlohmann::json document =
      nlohmann::json::parse(FileBytes(std::filesystem::path(AR_SOURCE_DIR) / "assets/settings.json"));
  // On a JSON object, operator[] replaces a key that exists and inserts one that doesn't. The one
  // helper therefore serves both the wrong-type test and the unknown-key test.
  document["ads"][key] = value;
  return document;
}

// The number 12 stands where a text belongs. Only that key falls back to its default: networkBID,
// from the same object, is still read, so one bad entry doesn't spoil the rest.
TEST(AdScriptSettingsTest, ReadsTheAdsObjectAndNamesWrongTypes) {
  const AdScriptSettingsRead read = ReadAdScriptSettings(ShippedWithAds("networkCID", 12), "settings.json");
  EXPECT_FALSE(read.settings.isTestingIds);
  // This id is the one in the shipped file; a change there has to be repeated here and in the next
  // test.
  EXPECT_EQ(read.settings.networkBID, "3518274");
  EXPECT_EQ(read.settings.networkCID, "") << "expected the wrong-typed key to keep its default";
  // The whole list is compared, so an extra error fails too. The text is built from the name
  // passed as second argument, the path of the key, the expected type and the type found.
  EXPECT_EQ(read.errors, std::vector<std::string>{"settings.json: ads.networkCID: must be a text, got number"});
}

// A key the game does not know would be read by nobody: a misspelt id, or one added only to the file.
TEST(AdScriptSettingsTest, AKeyThatIsNoSettingIsNamedNotDropped) {
  const AdScriptSettingsRead read = ReadAdScriptSettings(ShippedWithAds("networkAId", "x"), "settings.json");
  EXPECT_EQ(read.settings.networkBID, "3518274");
  EXPECT_EQ(read.errors, std::vector<std::string>{"settings.json: ads.networkAId: is no setting"});
}

// Checks the data of the shipped file rather than the reader: each id is held against the form its
// own network accepts, so an id pasted into the wrong field can be caught before a build goes out.
TEST(AdScriptSettingsTest, TheGamesSettingsHoldIdsOfTheNetworksForms) {
  const AdScriptSettingsRead read = ReadAdScriptSettings(
      nlohmann::json::parse(FileBytes(std::filesystem::path(AR_SOURCE_DIR) / "assets/settings.json")), "settings.json");
  EXPECT_TRUE(read.errors.empty());
  const AdScriptSettings& s = read.settings;
  for (const std::string* id : {&s.networkAID, &s.networkARewardedID, &s.testNetworkAID, &s.testNetworkARewardedID})
    EXPECT_TRUE(NetworkA::IsAdUnitId(*id)) << "expected a NetworkA ad-unit id, got " << *id;
  EXPECT_TRUE(NetworkB::IsGameId(s.networkBID)) << s.networkBID;
  EXPECT_TRUE(NetworkB::IsGameId(s.testNetworkBID)) << s.testNetworkBID;
  EXPECT_TRUE(NetworkC::IsAppKey(s.networkCID)) << s.networkCID;
  // Fails if the switch to test ids, turned on for local work, is left on in the file.
  EXPECT_FALSE(s.isTestingIds) << "expected production ids in the shipped settings";
}

}  // namespace
