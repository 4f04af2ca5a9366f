// The game pointed at the demo remote site that ships in assets/remote: the document and its six
// pictures arrive, the menus open with the menu advertisement showing the downloaded picture, and
// its close button takes it away.
#include "app/DemoSite.h"
#include "app/GameDataCopy.h"
#include "app/ProgramRun.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The demo site served by the test, and a copy of the game's data pointing at it.
class DemoSiteTest : public ::testing::Test {
protected:
  void SetUp() override {
    ServeDemoSite(server);
    data.SetRemoteConfigUrl(server.Url("/AdsetupXML.xml"));
  }

  ProgramOutcome Run(const std::string& script, const std::string& options = "") {
    return RunProgram("--headless --data-dir " + folder.File("data") + " --assets " + folder.File("assets") + options +
                      " --script " + WriteScript(folder, script));
  }

  TestHttpServer server;
  TempFolder folder;
  const GameDataCopy data{folder.Path() / "assets"};
};

TEST_F(DemoSiteTest, MenuAdvertisementShowsTheDownloadedPictureAndEveryPictureArrives) {
  const ProgramOutcome run =
      Run("click AcceptPrivacyButton\n"
          "wait 8\n"
          "expect /scene \"MenuScene\"\n"
          "expect /promo/document \"downloaded\"\n"
          "expect /promo/menuAdShown true\n"
          "expect /promo/pictures/MenuAdImage {\"width\": 600, \"height\": 900, \"builtIn\": false}\n"
          "expect /promo/pictures/ExitAdImage {\"width\": 600, \"height\": 360, \"builtIn\": false}\n"
          "expect /promo/pictures/MoreGamesImg1/width 400\n"
          "expect /promo/pictures/MoreGamesImg2/width 400\n"
          "expect /promo/icons/moreGamesIcon1Sprite/width 128\n"
          "expect /promo/icons/moreGamesIcon2Sprite/width 128\n"
          "click CloseMenuAdButton\n"
          "expect /promo/menuAdShown false\n"
          "quit\n");
  EXPECT_EQ(run.status, 0) << run.output;
  for (const char* picture : {"/menuAd.png", "/exitAd.png", "/moreGames1.png", "/moreGames2.png", "/moreGamesIcon1.png",
                              "/moreGamesIcon2.png"}) {
    const auto paths = server.RequestedPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), picture), paths.end()) << "expected " << picture << " fetched";
  }
}

TEST_F(DemoSiteTest, WithoutTheSiteTheMenusOpenWithoutAnAdvertisement) {
  data.SetRemoteConfigUrl(server.Url("/missing.xml"));
  const ProgramOutcome run =
      Run("click AcceptPrivacyButton\n"
          "wait 8\n"
          "expect /scene \"MenuScene\"\n"
          "expect /promo/document \"failed\"\n"
          "expect /promo/menuAdShown false\n"
          "expect /promo/pictures/MenuAdImage null\n"
          "quit\n");
  EXPECT_EQ(run.status, 0) << run.output;
}

// --remote-config replaces the settings' address for the run: the document comes from the option's
// address, and the settings' is never asked for.
TEST_F(DemoSiteTest, TheCommandLineAddressIsTheOneFetched) {
  data.SetRemoteConfigUrl(server.Url("/settings.xml"));
  const ProgramOutcome run =
      Run("click AcceptPrivacyButton\n"
          "wait 8\n"
          "expect /promo/document \"downloaded\"\n"
          "expect /promo/menuAdShown true\n"
          "quit\n",
          " --remote-config " + server.Url("/AdsetupXML.xml"));
  EXPECT_EQ(run.status, 0) << run.output;
  const auto paths = server.RequestedPaths();
  EXPECT_NE(std::find(paths.begin(), paths.end(), "/AdsetupXML.xml"), paths.end())
      << "expected the option's document fetched, got " << testing::PrintToString(paths);
  EXPECT_EQ(std::find(paths.begin(), paths.end(), "/settings.xml"), paths.end())
      << "expected the settings' address left alone, got " << testing::PrintToString(paths);
}
}  // namespace
