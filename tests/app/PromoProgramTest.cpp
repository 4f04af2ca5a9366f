// The promotion in the program as a player meets it, against a remote configuration served by the
// test: the more-games icons of the menu, and the exit page that the back key opens over a race.
#include "app/GameDataCopy.h"
#include "app/MenuSteps.h"
#include "app/ProgramRun.h"
#include "promo/AdsetupDocumentText.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {
// Runs the game from a script and judges it by the JSON state it prints. The fixture puts the
// pictures and an edited document on a local server, then points a copy of the game's data at that
// document, so the program loads its promotion from the test. Both tests start with the steps that
// close the menu advertisement, send their own steps through Run, and read the printed state back
// with Dumps.
const std::filesystem::path kPictures = std::filesystem::path(AR_SOURCE_DIR) / "assets" / "remote";
const std::string kIconLink2 = "https://play.google.com/store/apps/details?id=com.maker.truckpark";

// Binary mode keeps the picture bytes as they are on disk; a file that cannot be opened yields an
// empty string.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every state dump the run printed, in order.
std::vector<nlohmann::json> Dumps(const std::string& output) {
  // A line counts as a dump when it starts with {" and other output is passed over; such a line
  // that is not valid JSON makes parse throw.
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("{\"")) dumps.push_back(nlohmann::json::parse(line));
  return dumps;
}

class PromoProgramTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* picture :
         {"menuAd.png", "exitAd.png", "moreGames1.png", "moreGames2.png", "moreGamesIcon1.png", "moreGamesIcon2.png"})
      server.Serve(std::string("/") + picture, ReadAll(kPictures / picture), 200, "image/png");
    AdsetupDocumentText document;
    document.Set("MenuAd", "MenuAdImageurl", server.Url("/menuAd.png"))
        .Set("ExitAd", "ExitAdImgUrl", server.Url("/exitAd.png"))
        .Set("MoreGames", "MoreGamesImageUrl1", server.Url("/moreGames1.png"))
        .Set("MoreGames", "MoreGamesImageUrl2", server.Url("/moreGames2.png"))
        .Set("MoreGamesIcon_1", "MoreGamesIcon_1_Url", server.Url("/moreGamesIcon1.png"))
        .Set("MoreGamesIcon_2", "MoreGamesIcon_2_Url", server.Url("/moreGamesIcon2.png"))
        .Set("MoreGamesIcon_2", "MoreGamesIcon_2_Link", kIconLink2);
    // The text is taken only after the server's addresses are set in it, and before a test calls
    // Run.
    server.Serve("/AdsetupXML.xml", document.Text(), 200, "text/xml");
    data.SetRemoteConfigUrl(server.Url("/AdsetupXML.xml"));
  }

  ProgramOutcome Run(const std::string& script) {
    return RunProgram("--headless --seed 3 --data-dir " + folder.File("data") + " --assets " + data.Path().string() +
                      " --script " + WriteScript(folder, script));
  }

  TestHttpServer server;
  TempFolder folder;
  // Must stay declared after folder, because members are initialised in order and this one uses
  // folder's path.
  GameDataCopy data{folder.Path() / "assets"};
};

// The boot with the menu advertisement, which a tap on its picture closes.
const char* const kToTheMenu = R"(click AcceptPrivacyButton
wait 8
expect /scene "MenuScene"
expect /promo/menuAdShown true
click MenuAdImage
)";

TEST_F(PromoProgramTest, TheSecondMenuIconOpensItsLinkAndReportsOneEvent) {
  const ProgramOutcome run = Run(std::string(kToTheMenu) + "click MoreGamesIcon2\ndump\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<nlohmann::json> dumps = Dumps(run.output);
  ASSERT_FALSE(dumps.empty()) << run.output;
  const auto& events = dumps.back()["analytics"];
  // Exactly one matching event is wanted, so a click reported twice fails as well as one not
  // reported.
  EXPECT_EQ(std::count(events.begin(), events.end(), "Start:MoreGamesIconClicked2MenuScene"), 1) << events.dump();
  EXPECT_EQ(dumps.back()["links"]["opened"].back(), kIconLink2);
}

TEST_F(PromoProgramTest, BackKeyFreezesTheRaceBehindTheExitPageAndNoResumesIt) {
  const ProgramOutcome run = Run(std::string(kToTheMenu) + kMainMenuToForestLevelOne + R"(autoplay on
wait 8
key back
expect /timeScale 0
dump
wait 3
dump
click No
expect /timeScale 1
wait 2
dump
net offline
key back
expect /timeScale 1
)");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<nlohmann::json> dumps = Dumps(run.output);
  // Guards the indexes 0 to 2 below: just after the back key, 3 s later behind the page, and 2 s
  // after No.
  ASSERT_EQ(dumps.size(), 3u) << run.output;
  const auto positions = [](const nlohmann::json& dump) {
    // Braces around the two values make one JSON array, so a single comparison covers both
    // animals.
    return nlohmann::json{dump["race"]["player"]["position"], dump["race"]["opponent"]["position"]};
  };
  EXPECT_EQ(positions(dumps[1]), positions(dumps[0])) << "expected no animal to move in 3 s behind the exit page";
  EXPECT_EQ(dumps[1]["time"], dumps[0]["time"]) << "expected game time to stand still behind the exit page";
  // Time stood still until No, so only the script's "wait 2" counts: a dump at 20.0 must be
  // followed by one between 19.95 + 2 and 20.05 + 2.
  EXPECT_NEAR(dumps[2]["time"].get<double>() - dumps[1]["time"].get<double>(), 2.0, 0.05)
      << "expected game time running again after No";
  // Passes as soon as either animal has moved.
  EXPECT_NE(positions(dumps[2]), positions(dumps[1])) << "expected the race going on after No";
}

}  // namespace
