// The mediator's requests to the device: the store page, the share sheet, the more-games pop-up and
// the sibling games' pages.
#include "ads/AdScriptSettings.h"
#include "ads/MediatorFixture.h"
#include "platform/os/ShareSheet.h"
#include "platform/os/UrlPolicy.h"
#include "scenes/ShippedSettings.h"
#include "services/ShareApp.h"

#include <gtest/gtest.h>

namespace {

// Gives the mediator a known store link and three closed pop-ups, so that a test can tell a
// request that went to the device from a pop-up that opened. The share component is left out,
// because one test needs the mediator without it.
class AdScriptLinksTest : public MediatorFixture {
protected:
  void SetUp() override {
    MediatorFixture::SetUp();
    mediator->gameLink = kGameLink;
    sharePopup = engine.CreateObject("sharePopup", &mediator->Object(), false);
    mediator->sharePopup = sharePopup;
    ratePopup = engine.CreateObject("ratePopup", &mediator->Object(), false);
    mediator->ratePopup = ratePopup;
    moreGamesPopup = engine.CreateObject("moreGamesPopup", &mediator->Object(), false);
    mediator->moreGamesPopup = moreGamesPopup;
  }

  // ShareApp has work in OnFirstFrame, so one frame has to run before a test shares.
  void AddShareApp() {
    mediator->Object().AddComponent<ShareApp>();
    RunFrames(1);
  }

  // The links opened since `before`.
  static std::vector<std::string> OpenedSince(std::size_t before) {
    // Returns a copy, which later links don't change. `before` must be a size read earlier from
    // the same list.
    return {Device::OpenedUrls().begin() + static_cast<std::ptrdiff_t>(before), Device::OpenedUrls().end()};
  }

  static constexpr const char* kGameLink = "market://details?id=com.zorvogames.animalrace";
  SceneObject* sharePopup = nullptr;
  SceneObject* ratePopup = nullptr;
  SceneObject* moreGamesPopup = nullptr;
};

TEST_F(AdScriptLinksTest, ShareHandsTheSheetTheNameTheSentenceAndTheLinkOnOneLine) {
  AddShareApp();
  // The shared text starts with this name, so the test stops here if the first frame has not
  // filled it in.
  ASSERT_EQ(mediator->gameName, Device::ProductName()) << "expected the display name from the first frame";
  mediator->Share();
  const std::vector<Intent>& started = ShareSheet::Of(engine).Started();
  ASSERT_EQ(started.size(), 1u);
  const Intent& intent = started.front();
  EXPECT_EQ(intent.action, "android.intent.action.SEND");
  EXPECT_EQ(intent.type, "text/plain");
  EXPECT_EQ(intent.Extra("android.intent.extra.SUBJECT"), kGameLink);
  // The name, the sentence and the link are joined as they are: the sentence brings its own two
  // leading spaces and its trailing one.
  EXPECT_EQ(intent.Extra("android.intent.extra.TEXT"),
            "Animal Obstacle Race  -PLAY THIS AWESOME GAME. GET IT ON THE PLAYSTORE AT LINK : "
            "market://details?id=com.zorvogames.animalrace");
  EXPECT_EQ(intent.extras.size(), 2u) << "expected only the subject and the text";
}

TEST_F(AdScriptLinksTest, AShareTheSheetCancelsCountsAsDoneAndThePromptNeverShowsAgain) {
  AddShareApp();
  // The device tells nothing back: a cancelled share looks the same as a completed one.
  mediator->Share();
  // Read straight after Share with no frame run, so the flag is stored during the call and waits
  // for no answer.
  EXPECT_EQ(GameEnumsData::isShareDone(), 1);
  mediator->ShowSharePopup();
  EXPECT_FALSE(sharePopup->ActiveSelf()) << "expected no share prompt after a share";
}

// No ShareApp is added here, so no intent starts, yet the flag is stored all the same: Share
// doesn't make it depend on the component.
TEST_F(AdScriptLinksTest, ShareWithoutTheShareComponentStillCountsAsDone) {
  mediator->Share();
  EXPECT_TRUE(ShareSheet::Of(engine).Started().empty());
  EXPECT_EQ(GameEnumsData::isShareDone(), 1);
}

TEST_F(AdScriptLinksTest, RateOpensTheGamesStorePageAndCountsAsDoneWhateverThePlayerDoes) {
  // The list belongs to Device and not to this fixture, so the test remembers its size and
  // compares only what comes after.
  const std::size_t before = Device::OpenedUrls().size();
  mediator->RateApp();
  EXPECT_EQ(OpenedSince(before), std::vector<std::string>{kGameLink});
  // The flag is set by the request itself; nothing reports whether the player left a rating.
  EXPECT_EQ(GameEnumsData::isRadeDone(), 1);
  mediator->ShowRatePopup();
  EXPECT_FALSE(ratePopup->ActiveSelf()) << "expected no rate prompt after rating";
}

TEST_F(AdScriptLinksTest, MoreGamesOpensOnlyWhenTheDocumentSwitchesThemOnAndTheDeviceIsOnline) {
  struct Case {
    int moreGamesIconsActive;
    bool online;
    bool opens;
  };
  // Only the value 1 together with a connection opens the pop-up. The values 0, 2 and -1 leave it
  // closed online, and 1 leaves it closed offline.
  const Case cases[] = {{0, true, false}, {1, true, true}, {2, true, false}, {1, false, false}, {-1, true, false}};
  for (const Case& c : cases) {
    moreGamesPopup->SetActive(false);
    reader->moreGamesIconsActive = c.moreGamesIconsActive;
    Device::SetInternetReachability(c.online ? NetworkReachability::ReachableViaCarrierDataNetwork
                                             : NetworkReachability::NotReachable);
    // Measured for each case, since the pop-up may only offer links and must not open one itself.
    const std::size_t opened = Device::OpenedUrls().size();
    mediator->ShowMoreGames();
    EXPECT_EQ(moreGamesPopup->ActiveSelf(), c.opens)
        << "moreGamesIconsActive " << c.moreGamesIconsActive << (c.online ? " online" : " offline") << ": expected "
        << (c.opens ? "the pop-up open" : "nothing");
    EXPECT_EQ(Device::OpenedUrls().size(), opened) << "expected no link opened by the pop-up itself";
  }
}

TEST_F(AdScriptLinksTest, SiblingGamesOpenTheirStorePagesAndEveryShippedLinkPassesThePolicy) {
  const AdScriptSettings& shipped = ShippedSettings().ads;
  // Assigning through the base type replaces just the AdScriptSettings part of the mediator, so
  // the two calls below use the shipped links instead of the fixture's.
  static_cast<AdScriptSettings&>(*mediator) = shipped;
  const std::size_t before = Device::OpenedUrls().size();
  mediator->SiblingGameOneLink();
  mediator->SiblingGameTwoLink();
  EXPECT_EQ(OpenedSince(before),
            (std::vector<std::string>{shipped.siblingGameOneStorePage, shipped.siblingGameTwoStorePage}));
  // The game's own store link is put together from the prefix and the package identifier, so the
  // joined text is what gets checked. Refusal gives a reason for a refused link and nothing for an
  // allowed one.
  for (const std::string& link :
       {shipped.storeLinkPrefix + Device::PackageIdentifier(), shipped.makerStorePage, shipped.siblingGameOneStorePage,
        shipped.siblingGameTwoStorePage, shipped.socialPageLink, shipped.videoChannelLink})
    EXPECT_FALSE(UrlPolicy::Refusal(link))
        << "expected the shipped link '" << link << "' allowed, got refused: " << UrlPolicy::Refusal(link).value_or("");
}

}  // namespace
