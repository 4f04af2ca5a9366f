// The game pointed at the demo remote site that ships in assets/remote: the document and its six
// pictures arrive, the menus open with the menu advertisement showing the downloaded picture, and
// its close button takes it away.
#include "app/FileBytes.h"
#include "app/GameDataCopy.h"
#include "app/ProgramRun.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {
const std::filesystem::path kAssets = std::filesystem::path(AR_SOURCE_DIR) / "assets";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The demo site served by the test, and a copy of the game's data pointing at it.
class DemoSiteTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "remote")) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() == ".png") server.Serve("/" + name, FileBytes(entry.path()), 200, "image/png");
    }
    server.Serve("/AdsetupXML.xml",
                 Replaced(FileBytes(kAssets / "remote" / "AdsetupXML.xml"), "http://127.0.0.1:8765/", server.Url("/")),
                 200, "text/xml");
    data.SetRemoteConfigUrl(server.Url("/AdsetupXML.xml"));
  }

  ProgramOutcome Run(const std::string& script) {
    return RunProgram("--headless --data-dir " + folder.File("data") + " --assets " + folder.File("assets") +
                      " --script " + WriteScript(folder, script));
  }

  TestHttpServer server;
  TempFolder folder;
  const GameDataCopy data{folder.Path() / "assets"};
};

TEST_F(DemoSiteTest, MenuAdvertisementShowsTheDownloadedPictureAndEveryPictureArrives) {
  const ProgramOutcome run = Run(
      "click AcceptPrivacyButton\n"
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
  const ProgramOutcome run = Run(
      "click AcceptPrivacyButton\n"
      "wait 8\n"
      "expect /scene \"MenuScene\"\n"
      "expect /promo/document \"failed\"\n"
      "expect /promo/menuAdShown false\n"
      "expect /promo/pictures/MenuAdImage null\n"
      "quit\n");
  EXPECT_EQ(run.status, 0) << run.output;
}
}  // namespace
