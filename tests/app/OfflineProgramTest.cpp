// The game with no connection, as a player meets it: started offline (--offline), the remote document
// is never fetched, not even when an earlier online run saved a copy; gone offline after the start, no
// ad network serves an advertisement or a rewarded video.
#include "app/MenuSteps.h"
#include "app/ServedDocument.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(OfflineProgramTest, WithNoNetworkAtBootTheMenusOpenFiveSecondsLaterWithoutTheDocument) {
  ServedDocument site;
  const ProgramOutcome run = site.Run(
      "click AcceptPrivacyButton\n"
      "frames 1\n"
      "expect /promo/document \"failed\"\n"
      "wait 4.5\n"
      "expect /scene \"AdscriptScene\"\n"
      "wait 1\n"
      "expect /scene \"MenuScene\"\n"
      "expect /promo/MenuAdActive 0\n"
      "expect /promo/menuAdShown false\n"
      // Coming online later does not turn on the exit page: the document was never read.
      "net online\n"
      "key back\n"
      "frames 2\n"
      "expect /timeScale 1\n",
      " --offline");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(site.server.RequestedPaths().empty())
      << "expected nothing fetched, got " << testing::PrintToString(site.server.RequestedPaths());
}

TEST(OfflineProgramTest, StartingOfflineAfterAnOnlineRunLeavesTheSavedCopyUnread) {
  ServedDocument site;
  const ProgramOutcome online = site.Run(
      "click AcceptPrivacyButton\n"
      "wait 1\n"
      "expect /promo/document \"downloaded\"\n"
      "expect /promo/MenuAdActive 1\n"
      "quit\n");
  ASSERT_EQ(online.status, 0) << online.output;
  ASSERT_TRUE(std::filesystem::exists(site.folder.Path() / "data" / "AdsetupXML.xml"));
  const std::size_t fetched = site.server.RequestedPaths().size();

  const ProgramOutcome offline = site.Run(
      "frames 1\n"
      "expect /promo/document \"failed\"\n"
      "expect /promo/MenuAdActive 0\n"
      "expect /promo/moreGamesIconsActive 0\n"
      "wait 6\n"
      "expect /scene \"MenuScene\"\n"
      "expect /promo/menuAdShown false\n"
      "expect /promo/pictures/MenuAdImage null\n",
      " --offline");
  EXPECT_EQ(offline.status, 0) << offline.output;
  EXPECT_EQ(site.server.RequestedPaths().size(), fetched) << "expected the offline run to fetch nothing";
}

// The rewarded order starts with NetworkC, whose video was loaded while online; the ads order asks
// NetworkC as well, so the race start asks it to load an interstitial.
TEST(OfflineProgramTest, OfflineTheResumeShowsTheToastAndTheAdSlotShowsNothing) {
  ServedDocument site;
  site.document.Set("AdId_Details", "MenuAdActive", "0")
      .Set("AdId_Details", "LF_Delay", "0.5")
      .Set("RewardedAdsOrder", "RewardedAdsOrderValue", "2_0_1")
      .Set("AdsOrder", "AdsOrderValue", "2_2_2_2")
      .Set("ShowAdFrom", "showAdFromIndex", "0");
  const ProgramOutcome run = site.Run(
      "click AcceptPrivacyButton\n"
      "wait 7\n"
      "expect /scene \"MenuScene\"\n"
      "expect /ads/NetworkC/rewardedVideo \"loaded\"\n"
      "net offline\n" +
      std::string(kMainMenuToForestLevelOne) +
      "expect /ads/mediator/isNetworkCAdLoaded true\n"
      "hold\n"
      "await result 60\n"
      "letgo\n"
      "expect /race/player/dead true\n"
      "expect /ads/NetworkC/interstitial \"failed\"\n"
      "click ResumeVideoButton\n"
      "frames 2\n"
      "expect /ads/onScreen null\n"
      "expect /toasts/shown/0/text \"Ads are not ready. Please Tap again.\"\n"
      "wait 2.5\n"
      "expect /race/player/dead true\n"
      // Giving up opens the level-fail page; its ad slot is skipped for the connection.
      "click GiveUpButton\n"
      "wait 1\n"
      "expect /race/result/buttons [\"RetryButton\"]\n"
      "expect /ads/mediator/showAdFromIndex 2\n"
      "expect /ads/shown []\n");
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
