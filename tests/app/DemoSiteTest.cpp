// The game pointed at the demo remote site that ships in assets/remote: the document and its six
// pictures arrive, the menus open with the menu advertisement showing the downloaded picture, and
// its close button takes it away.
#include "app/ProgramRun.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
const std::filesystem::path kAssets = std::filesystem::path(AR_SOURCE_DIR) / "assets";
const std::string kDemoSiteAddress = "http://127.0.0.1:8765/";

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The demo site served by the test, and a copy of the game's data pointing at it.
class DemoSiteTest : public ::testing::Test {
protected:
  void SetUp() override {
    const std::string address = server.Url("/");
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "remote")) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() == ".png") server.Serve("/" + name, ReadAll(entry.path()), 200, "image/png");
    }
    server.Serve("/AdsetupXML.xml", Replaced(ReadAll(kAssets / "remote" / "AdsetupXML.xml"), kDemoSiteAddress, address),
                 200, "text/xml");
    std::filesystem::copy(kAssets, folder.File("assets"), std::filesystem::copy_options::recursive);
    const auto settings = folder.Path() / "assets" / "settings.json";
    const std::string text = Replaced(ReadAll(settings), kDemoSiteAddress, address);
    std::ofstream(settings, std::ios::trunc) << text;
  }

  ProgramOutcome Run(const std::string& script) {
    return RunProgram("--headless --data-dir " + folder.File("data") + " --assets " + folder.File("assets") +
                      " --script " + WriteScript(folder, script));
  }

  TestHttpServer server;
  TempFolder folder;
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
  std::filesystem::path settings = folder.Path() / "assets" / "settings.json";
  const std::string text = Replaced(ReadAll(settings), server.Url("/AdsetupXML.xml"), server.Url("/missing.xml"));
  std::ofstream(settings, std::ios::trunc) << text;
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
