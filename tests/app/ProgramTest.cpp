// The program as a player or a test script starts it: options, scripts, exit statuses, stored keys.
#include "app/NoRemoteDocument.h"
#include "app/ProgramRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Three exit statuses are told apart: 0 when all expectations hold, 1 when one fails, 2 when the
// script itself cannot be understood. The runs share one data folder, and no script lasts the 5 s
// after which the boot would leave AdscriptScene.
TEST(ProgramTest, ScriptDecidesTheExitStatus) {
  TempFolder folder;
  const NoRemoteDocument remote;
  const std::string data = " --headless --data-dir " + folder.File("data") + remote.Option() + " --script ";
  ProgramOutcome passed =
      RunProgram(data + WriteScript(folder, "expect /scene \"AdscriptScene\"\nwait 1\nexpect /time 1\n"));
  EXPECT_EQ(passed.status, 0) << passed.output;

  ProgramOutcome failed = RunProgram(data + WriteScript(folder, "wait 0.1\nexpect /scene \"InGame\"\n"));
  EXPECT_EQ(failed.status, 1) << failed.output;
  EXPECT_NE(failed.output.find("script.txt:2: expected /scene to be \"InGame\", got \"AdscriptScene\""),
            std::string::npos)
      << failed.output;

  // Status 2 rather than 1 keeps a mistyped script from passing for a game that failed its
  // expectation.
  ProgramOutcome refused = RunProgram(data + WriteScript(folder, "wait 1\njump\n"));
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.output.find("script.txt:2: unknown command 'jump'"), std::string::npos) << refused.output;
}

TEST(ProgramTest, BadOptionsAreRefusedWithHelp) {
  // One case for each way to go wrong: an unknown option, a value that is not a number, and an
  // option without its value.
  for (const char* arguments : {"--frobnicate", "--seed x", "--script"}) {
    ProgramOutcome outcome = RunProgram(arguments);
    EXPECT_EQ(outcome.status, 2) << arguments;
    EXPECT_NE(outcome.output.find("Usage: animal-race"), std::string::npos) << outcome.output;
  }
  // Help that was asked for is a success, unlike the same usage text printed after a bad option.
  EXPECT_EQ(RunProgram("--help").status, 0);
}

TEST(ProgramTest, DemoRunKeepsItsLogAndStoreInTheDataFolder) {
  TempFolder folder;
  const NoRemoteDocument remote;
  // No script is given, so the program plays its own headless demo and prints the final state,
  // which is searched below. The data folder is the temporary folder itself, hence the log and the
  // store directly inside it.
  ProgramOutcome demo = RunProgram("--headless --seed 7 --data-dir " + folder.Path().string() + remote.Option());
  EXPECT_EQ(demo.status, 0) << demo.output;
  // With no remote document to read, the boot scene hands over to the menus 5 s after the failed download.
  EXPECT_NE(demo.output.find("\"scene\":\"MenuScene\""), std::string::npos) << demo.output;
  // Only that both files exist and can be opened is checked, not what they hold.
  EXPECT_TRUE(std::ifstream(folder.File("animal-race.log")).good());
  EXPECT_TRUE(std::ifstream(folder.File("prefs.db")).good());
}

// The headless demo of a race: the timing bot plays level 1 to its result, which is paid and stored.
TEST(ProgramTest, RaceDemoPlaysTheLevelToItsResultAndKeepsTheProgress) {
  TempFolder folder;
  const NoRemoteDocument remote;
  // The leading space lets these options follow --race; the second run, which puts them first,
  // cuts it off with substr(1).
  const std::string data = " --headless --seed 7 --data-dir " + folder.Path().string() + remote.Option();
  ProgramOutcome demo = RunProgram("--race forest:1:1" + data);
  ASSERT_EQ(demo.status, 0) << demo.output;
  // The dump is matched as text, so these strings depend on its compact form, with no space after
  // the colon.
  for (const char* shown : {"\"scene\":\"InGame\"", "\"title\":\"You Won\"", "\"playerWin\":true"})
    EXPECT_NE(demo.output.find(shown), std::string::npos) << "expected " << shown << " in the dump:\n" << demo.output;

  // A separate run without --race can know of the win only from the data folder. A fresh store
  // would have levelUnlocked at 1; winning level 1 makes it 2.
  ProgramOutcome after =
      RunProgram(data.substr(1) + " --script " + WriteScript(folder, "expect /store/levelUnlocked 2\n"));
  EXPECT_EQ(after.status, 0) << "expected the unlocked level kept in the data folder:\n" << after.output;
}

TEST(ProgramTest, RaceChoiceIsRefusedWithWhatTheGameHas) {
  struct Case {
    const char* race;
    const char* message;
  };
  // The first three are well formed but one past the end of what the game has, such as animal 7 of
  // 6, and get a message naming the limit. The others break the form itself; 0 belongs there
  // because animals and levels count from 1.
  const Case cases[] = {
      {"forest:7:1", "the forest family has 6 animals, there is no animal 7"},
      {"farming:6:1", "the farming family has 5 animals, there is no animal 6"},
      {"african:1:21", "the game has 20 levels, there is no level 21"},
      {"jungle:1:1", "--race needs FAMILY:ANIMAL:LEVEL"},
      {"forest:0:1", "--race needs FAMILY:ANIMAL:LEVEL"},
      {"forest:1", "--race needs FAMILY:ANIMAL:LEVEL"},
      {"forest:1:x", "--race needs FAMILY:ANIMAL:LEVEL"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    ProgramOutcome refused =
        RunProgram(std::string("--headless --data-dir ") + folder.Path().string() + " --race " + c.race);
    EXPECT_EQ(refused.status, 2) << c.race << ":\n" << refused.output;
    EXPECT_NE(refused.output.find(c.message), std::string::npos)
        << c.race << ": expected \"" << c.message << "\", got:\n"
        << refused.output;
  }
}

TEST(ProgramTest, BadGameDataEndsTheRunAtOnceSayingWhatIsWrongAndWhatToDo) {
  TempFolder folder;
  // The two files are damaged differently: animals.json is valid JSON with no animals in its
  // forest family, while levels.json breaks off in the middle of an array.
  std::ofstream(folder.File("animals.json")) << "{\"forest\": []}";
  std::ofstream(folder.File("levels.json")) << "[1, 2";
  const std::string options = " --headless --data-dir " + folder.File("data") + " --assets " + folder.Path().string();
  // The refusal must be the same whether a race is asked for or the game starts normally.
  for (const std::string& run : {"--race forest:1:1" + options, options.substr(1)}) {
    const ProgramOutcome refused = RunProgram(run);
    EXPECT_EQ(refused.status, 2) << refused.output;
    // Both files are named, yet the list of faults opens with animals.json and leaves the rest to
    // the log, so the message stays short however much is broken.
    for (const std::string& shown :
         {std::string("The game data is damaged, so the game cannot start"),
          "File: " + folder.File("animals.json") + ", " + folder.File("levels.json"),
          std::string("What is wrong:\n- animals.json: "), std::string("more, listed in the log"),
          std::string("What to do: install the game again")})
      EXPECT_NE(refused.output.find(shown), std::string::npos) << "expected " << shown << " in:\n" << refused.output;
  }
}

// A script drives a race started from the command line, as the tests of the race scene do.
TEST(ProgramTest, ScriptsDriveARaceStartedFromTheCommandLine) {
  TempFolder folder;
  // The race scene is there from the first line, with no prompt or menus before it. Animal 2 and
  // level 3 differ so that a mix-up of the two numbers would show. One second in, the countdown is
  // still running, and hold and letgo must already change the tapped state.
  const std::string script = WriteScript(folder,
                                         "expect /scene \"InGame\"\n"
                                         "expect /race/family \"african\"\n"
                                         "expect /race/animal 2\n"
                                         "expect /race/level 3\n"
                                         "wait 1\n"
                                         "expect /race/countdown/inProgress true\n"
                                         "hold\n"
                                         "expect /race/tapped true\n"
                                         "letgo\n"
                                         "expect /race/tapped false\n");
  ProgramOutcome run =
      RunProgram("--headless --race african:2:3 --data-dir " + folder.File("data") + " --script " + script);
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
