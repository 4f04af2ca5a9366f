// Taps that can do nothing say why with a toast, and the pause page leads home, in the program as a
// player meets them.
#include "app/NoRemoteDocument.h"
#include "app/ProgramRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// From a first start to the main menu, with no remote document.
const std::string kToTheMenu = "click AcceptPrivacyButton\nwait 16\nexpect /scene \"MenuScene\"\n";

// Each test gets a new data folder and its own held port, so every script begins as a first start
// with an empty purse and only the first level open. A test adds its taps to kToTheMenu, Run plays
// them in one headless program, and the script's own expect lines do most of the checking; the C++
// side looks at the exit status and, where needed, at the printed output.
class FeedbackProgramTest : public testing::Test {
protected:
  ProgramOutcome Run(const std::string& script, const std::string& options = "") {
    // The options are joined on without a separator, so a caller's options must begin with a
    // space. A second Run in one test would overwrite the script file but find the data folder as
    // the first run left it.
    return RunProgram("--headless --data-dir " + folder.File("data") + remote.Option() + options + " --script " +
                      WriteScript(folder, script));
  }

  TempFolder folder;
  // Held as a member so the port stays bound for as long as a test can start the program.
  const NoRemoteDocument remote;
};

TEST_F(FeedbackProgramTest, OfflineLinksAFullPurseAndALockedLevelSayWhyTheyDoNothing) {
  // The same toast text is expected for both links, so 2.5 s pass between them to keep the first
  // toast from answering for the second tap. The purse holds 0 coins, too few for the next animal;
  // stepping back to the free one brings the select button that leads to the levels.
  const ProgramOutcome run = Run(kToTheMenu +
                                 "net offline\n"
                                 "click MoreGamesButton\n"
                                 "frames 1\n"
                                 "expect /toasts/onScreen \"No connection\"\n"
                                 "wait 2.5\n"
                                 "click RateButton\n"
                                 "frames 1\n"
                                 "expect /toasts/onScreen \"No connection\"\n"
                                 "net online\n"
                                 "wait 2.5\n"
                                 "click PlayButton\n"
                                 "wait 2.1\n"
                                 "click ForestButton\n"
                                 "wait 1.2\n"
                                 "click NextAnimalButton\n"
                                 "wait 1.2\n"
                                 "click BuyButton\n"
                                 "frames 1\n"
                                 "expect /toasts/onScreen \"Not enough coins\"\n"
                                 "click PreviousAnimalButton\n"
                                 "wait 1.2\n"
                                 "click SelectButton\n"
                                 "wait 0.6\n"
                                 "click Level3Button\n"
                                 "frames 1\n"
                                 "expect /toasts/onScreen \"Win level 2 to open this one\"\n"
                                 "expect /scene \"MenuScene\"\n");
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(FeedbackProgramTest, AWatchAndEarnVideoWithNoneReadySaysSoAndShowsNone) {
  // The null check matters beside the toast: saying that no video is ready must not go together
  // with showing one.
  const ProgramOutcome run = Run(kToTheMenu +
                                     "click FreeGiftButton\n"
                                     "wait 1\n"
                                     "click WatchVideo\n"
                                     "frames 2\n"
                                     "expect /toasts/onScreen \"No video right now, try again soon\"\n"
                                     "expect /ads/onScreen null\n",
                                 " --ads B:fill=0");
  EXPECT_EQ(run.status, 0) << run.output;
}

// Home on the pause page gives the race up: back at the main menu, nothing paid, the level-fail page
// event sent as for a race given up.
TEST_F(FeedbackProgramTest, HomeOnThePausePageGivesTheRaceUpAndOpensTheMainMenu) {
  // Time stands still on the pause page, so the scale is checked again in the menu, where a
  // leftover 0 would freeze it. The dump comes last to print the events sent up to then.
  const ProgramOutcome run = Run(kToTheMenu +
                                 "click PlayButton\n"
                                 "wait 2.1\n"
                                 "click ForestButton\n"
                                 "wait 1.2\n"
                                 "click SelectButton\n"
                                 "wait 0.6\n"
                                 "click Level1Button\n"
                                 "wait 3.5\n"
                                 "expect /scene \"InGame\"\n"
                                 "wait 2\n"
                                 "click PauseButton\n"
                                 "frames 2\n"
                                 "expect /timeScale 0\n"
                                 "click HomeButton\n"
                                 "frames 3\n"
                                 "expect /scene \"MenuScene\"\n"
                                 "expect /timeScale 1\n"
                                 "expect /store/totalCoins 0\n"
                                 "dump\n");
  ASSERT_EQ(run.status, 0) << run.output;
  // The event is searched for as plain text in the output, where the dump puts it.
  EXPECT_NE(run.output.find("Fail:My_LevelFail"), std::string::npos) << run.output;
}

}  // namespace
