// The whole program against broken files of its own: a damaged store file, broken level data, scripts
// that do not parse. None of them crashes it: the store starts afresh and keeps the damaged file, level
// data the game cannot start without ends the run saying what to do, a damaged level is locked while
// the others play, a bad script is refused naming its line; stored progress is never touched by a
// refusal.
#include "app/FileBytes.h"
#include "app/GameDataCopy.h"
#include "app/ProgramRun.h"
#include "app/StoredProgress.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace {

namespace fs = std::filesystem;

// Runs the whole program without a window against one broken local file at a time, and checks its
// exit status, its output and the stored progress. The fixture gives each test its own copy of the
// game data and its own data folder. A test first stores this progress, then breaks a file, and
// only then calls Run, because the program has to find both in place when it starts. The
// parameterised suites take the breakage and the expected message from tables of rows. A refused
// run ends with status 2, and a script that runs through with its expectations met ends with 0.
const std::map<std::string, StoredValue> kProgress{{"totalCoins", 777},
                                                   {"forestAnimalPurchased", std::string("111000")},
                                                   {"levelUnlocked", 6},
                                                   {"falui", 2},
                                                   {"firstTime", 1}};

class BadLocalInputTest : public ::testing::Test {
protected:
  // No remote document: the boot hands over 5 s after the refused download.
  void SetUp() override { data.SetRemoteConfigUrl(refusing.Url("/AdsetupXML.xml")); }

  // Runs within one test share the data folder, so a later run starts from whatever the earlier
  // one stored. The fixed seed keeps the races repeatable.
  ProgramOutcome Run(const std::string& options, const std::string& script) {
    return RunProgram("--headless --seed 4 --data-dir " + dataFolder.string() + " --assets " + data.Path().string() +
                      " " + options + " --script " + WriteScript(folder, script));
  }

  // Call it after the last run of a test. ChangedKeys gives text, so a failure prints what differs
  // instead of a bare false.
  void ExpectProgressKept() {
    EXPECT_EQ(ChangedKeys(dataFolder, kProgress), "") << "expected the stored progress kept as it was";
  }

  TestPort refusing{TestPort::Kind::refusing};
  // Must stay above the next two members: members are initialised in the order they are declared,
  // and both of those build their paths from this folder.
  TempFolder folder;
  GameDataCopy data{folder.Path() / "assets"};
  fs::path dataFolder = folder.Path() / "data";
};

TEST_F(BadLocalInputTest, AGarbledStoreFileIsMovedAsideAndTheGameStartsAsOnItsFirstRun) {
  // Puts a real store in place first, so the test damages an existing file. An output stream
  // creates no folders, so the data folder has to be there before the garbage is written.
  WriteStoredProgress(dataFolder, kProgress);
  std::string garbage(8192, '\0');
  // The fixed seed gives the same garbage on every run, so a failure can be repeated.
  std::mt19937 random(11);
  for (char& byte : garbage) byte = static_cast<char>(random());
  // Binary mode stops any translation of line ends, which the byte-for-byte comparison below
  // relies on.
  std::ofstream(StoreFile(dataFolder), std::ios::binary | std::ios::trunc) << garbage;

  // The expected 0 coins, level 1 and "100000" all differ from the stored 777, 6 and "111000", so
  // progress that survived would fail the script. The wait of 6 s outlasts the 5 s the boot takes
  // after a refused download.
  const ProgramOutcome run = Run("",
                                 "wait 0.5\n"
                                 "click AcceptPrivacyButton\n"
                                 "wait 6\n"
                                 "expect /scene \"MenuScene\"\n"
                                 "expect /store/totalCoins 0\n"
                                 "expect /store/levelUnlocked 1\n"
                                 "expect /store/forestAnimalPurchased \"100000\"\n"
                                 "dump\n");
  EXPECT_EQ(run.status, 0) << "expected the first-run menus, got:\n" << run.output;
  const std::vector<fs::path> aside = MovedAsideStoreFiles(dataFolder);
  // Has to stop the test on failure, since front() on an empty list is undefined.
  ASSERT_EQ(aside.size(), 1u) << "expected the damaged file moved aside once";
  EXPECT_EQ(FileBytes(aside.front()), garbage) << "expected the damaged file kept as it was";
  const std::string log = FileBytes(dataFolder / "animal-race.log");
  EXPECT_NE(log.find("moved it to " + aside.front().string()), std::string::npos)
      << "expected the log to say where the damaged file went, got:\n"
      << log;
  // Read from disk after the program has ended, so it shows what was saved and not just what the
  // game held in memory. A missing key or a value of another type throws, which also fails the
  // test.
  EXPECT_EQ(std::get<int>(ReadStoredProgress(dataFolder).at("totalCoins")), 0) << "expected the fresh store kept";
}

// A broken levels.json in an otherwise complete copy of the game data, and the line that names it.
struct LevelDataRow {
  // Becomes the last part of the test's name, so it must be unique in its table and hold no spaces
  // or punctuation.
  const char* name;
  // Gets the fixture's copy of the game data, so the files in the source tree stay as they are.
  std::function<void(const GameDataCopy&)> breakIt;
  const char* logged;
};

class BadLevelDataTest : public BadLocalInputTest, public ::testing::WithParamInterface<LevelDataRow> {};

// Data the game cannot start without ends the run at once, with the same plain message a window shows:
// the file, what is wrong, what to do.
TEST_P(BadLevelDataTest, EndsTheRunAtOnceSayingWhichFileWhatIsWrongAndWhatToDo) {
  WriteStoredProgress(dataFolder, kProgress);
  GetParam().breakIt(data);

  // Both ways in are tried, straight into a race and through the menus, as each has to refuse the
  // same data.
  for (const char* options : {"--race forest:1:1", ""}) {
    const ProgramOutcome run = Run(options, "autoplay on\nawait result 60\n");
    EXPECT_EQ(run.status, 2) << "expected the run refused, got:\n" << run.output;
    // Each entry is made a std::string because a braced list in a range-for needs a single element
    // type.
    for (const std::string& shown : {std::string(GetParam().logged), std::string("The game data is damaged"),
                                     "File: " + (data.Path() / "levels.json").string(), std::string("What to do: ")})
      EXPECT_NE(run.output.find(shown), std::string::npos) << "expected \"" << shown << "\" in:\n" << run.output;
  }
  ExpectProgressKept();
}

// Fits only breakages that leave valid JSON, since the file is parsed and written back. Rows that
// need text which does not parse write it directly.
void ChangeLevels(const GameDataCopy& data, const std::function<void(nlohmann::json&)>& change) {
  nlohmann::json levels = data.Read("levels.json");
  change(levels);
  data.Write("levels.json", levels);
}

// The rows go from a file that is absent or does not parse to one that parses but has the wrong
// shape. In the last, erase(19) takes the entry at index 19, the last of 20, so the message has to
// count 19.
const LevelDataRow kLevelDataRows[] = {
    {"CutShort", [](const GameDataCopy& data) { data.WriteText("levels.json", "{\"levelRewards\": [100, 110"); },
     "levels.json: not valid JSON"},
    {"Empty", [](const GameDataCopy& data) { data.WriteText("levels.json", ""); }, "levels.json: not valid JSON"},
    {"Missing", [](const GameDataCopy& data) { fs::remove(data.Path() / "levels.json"); },
     "levels.json: cannot be read"},
    {"RewardsOfTheWrongType",
     [](const GameDataCopy& data) { ChangeLevels(data, [](nlohmann::json& levels) { levels["levelRewards"] = "x"; }); },
     "levels.json: \"levelRewards\" must be a list, got \"x\""},
    {"ALevelShort",
     [](const GameDataCopy& data) { ChangeLevels(data, [](nlohmann::json& levels) { levels["levels"].erase(19); }); },
     "levels.json: \"levels\" must hold 20 levels, got 19"},
};

// The generator puts the row's name in the test's name in place of its index, so a failure names
// the breakage.
INSTANTIATE_TEST_SUITE_P(Rows, BadLevelDataTest, ::testing::ValuesIn(kLevelDataRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A settings file the game cannot go by ends the run at once like damaged game data, naming the file
// and the field.
struct SettingsRow {
  const char* name;
  std::function<void(const GameDataCopy&)> breakIt;
  const char* logged;
};

void ChangeSettings(const GameDataCopy& data, const std::function<void(nlohmann::json&)>& change) {
  nlohmann::json settings = data.Read("settings.json");
  change(settings);
  data.Write("settings.json", settings);
}

class BadSettingsTest : public BadLocalInputTest, public ::testing::WithParamInterface<SettingsRow> {};

TEST_P(BadSettingsTest, EndsTheRunAtOnceNamingTheFileAndTheField) {
  WriteStoredProgress(dataFolder, kProgress);
  GetParam().breakIt(data);
  const ProgramOutcome run = Run("", "wait 0.5\nclick AcceptPrivacyButton\nwait 6\n");
  EXPECT_EQ(run.status, 2) << "expected the run refused, got:\n" << run.output;
  // The status alone would not tell which file caused the refusal, so the message, the headline
  // and the path are each looked for.
  for (const std::string& shown : {std::string(GetParam().logged), std::string("The game data is damaged"),
                                   "File: " + (data.Path() / "settings.json").string()})
    EXPECT_NE(run.output.find(shown), std::string::npos) << "expected \"" << shown << "\" in:\n" << run.output;
  ExpectProgressKept();
}

const SettingsRow kSettingsRows[] = {
    {"Missing", [](const GameDataCopy& data) { fs::remove(data.Path() / "settings.json"); },
     "settings.json: cannot be read from"},
    {"NoAds", [](const GameDataCopy& data) { ChangeSettings(data, [](nlohmann::json& s) { s.erase("ads"); }); },
     "settings.json: ads: is missing"},
    {"NoPackageNames",
     [](const GameDataCopy& data) {
       // The key stays but its list is empty, so the number of names is what gets refused, unlike
       // the row above where the whole section is gone.
       ChangeSettings(data, [](nlohmann::json& s) { s["ads"]["packageNames"] = nlohmann::json::array(); });
     },
     "settings.json: ads.packageNames: must hold 20 package names"},
    {"AScriptAsStorePrefix",
     [](const GameDataCopy& data) {
       // A well-formed string in the right place, so it is refused for the kind of link it is and
       // not for its type.
       ChangeSettings(data, [](nlohmann::json& s) { s["ads"]["storeLinkPrefix"] = "javascript:alert(1)//"; });
     },
     "settings.json: ads.storeLinkPrefix: is no link the game opens"},
};

INSTANTIATE_TEST_SUITE_P(Rows, BadSettingsTest, ::testing::ValuesIn(kSettingsRows),
                         [](const auto& info) { return std::string(info.param.name); });

// One damaged level is locked with its reason, whatever the family's count; the other levels play,
// and "Next" before it leads back to the menus.
TEST_F(BadLocalInputTest, ALevelWithDamagedDataIsLockedWithItsReasonAndTheOthersPlay) {
  WriteStoredProgress(dataFolder, kProgress);
  // The list counts from 0, so index 2 is level 3. The stored levelUnlocked of 6 lies beyond it,
  // so the damage is what locks it and not the player's progress.
  ChangeLevels(data, [](nlohmann::json& levels) { levels["levels"][2]["aiSpeed"] = "fast"; });
  const std::string fault = "levels.json: level 3: \"aiSpeed\" must be a number";

  // If the damaged level did start, the script would simply quit and the status would not be 2.
  const ProgramOutcome locked = Run("--race forest:1:3", "quit\n");
  EXPECT_EQ(locked.status, 2) << locked.output;
  EXPECT_NE(locked.output.find("level 3 cannot be played, its data is damaged: " + fault), std::string::npos)
      << locked.output;

  // Level 2 is the one just before the damaged level, so after the win "Next" has nowhere to go
  // but the menus. The fault must still be logged here, although this race does not use level 3.
  const ProgramOutcome race = Run("--race forest:1:2",
                                  "autoplay on\nawait result 90\n"
                                  "expect /race/result/title \"You Won\"\n"
                                  "click NextButton\nwait 3\nexpect /scene \"MenuScene\"\n");
  EXPECT_EQ(race.status, 0) << "expected the other levels to play, got:\n" << race.output;
  EXPECT_NE(race.output.find(fault), std::string::npos) << race.output;
  EXPECT_NE(race.output.find("(the level stays locked)"), std::string::npos) << race.output;

  // The paths count from 0 while the buttons count from 1: levels/1 is Level2Button and levels/2
  // is Level3Button. The refused click comes first, so the last click also shows that the menu
  // still works after the message.
  const ProgramOutcome menu = Run("",
                                  "wait 6\nclick PlayButton\nwait 0.6\nclick ForestButton\nwait 0.6\n"
                                  "click SelectButton\nwait 0.5\n"
                                  "expect /menu/levels/1/locked false\n"
                                  "expect /menu/levels/2/locked true\n"
                                  "click Level3Button\nframes 2\n"
                                  "expect /toasts/onScreen \"Level 3 cannot be played: its data in levels.json is "
                                  "damaged. Reinstalling the game repairs it.\"\n"
                                  "click Level2Button\nwait 3.5\nexpect /scene \"InGame\"\n");
  EXPECT_EQ(menu.status, 0) << menu.output;
}

// A script that does not parse: refused before the game starts, with status 2 and its line named.
struct ScriptRow {
  const char* name;
  // Goes into the script as it stands, so quotes that belong to a JSON value must be part of it.
  const char* line;
  const char* message;
};

class BadScriptTest : public BadLocalInputTest, public ::testing::WithParamInterface<ScriptRow> {};

TEST_P(BadScriptTest, IsRefusedNamingItsLineAndTouchesNothing) {
  WriteStoredProgress(dataFolder, kProgress);
  // The row's line comes third, after a command and a comment, so the expected number 3 also shows
  // that comment lines are counted.
  const ProgramOutcome run = Run("", std::string("wait 1\n# the third line is wrong\n") + GetParam().line + "\nquit\n");
  EXPECT_EQ(run.status, 2) << run.output;
  const std::string expected = "script.txt:3: " + std::string(GetParam().message);
  EXPECT_NE(run.output.find(expected), std::string::npos) << "expected \"" << expected << "\", got:\n" << run.output;
  ExpectProgressKept();
}

// The rows cover arguments of the wrong form, out of range or missing, and words the script
// language does not know. "wait 1e12" is a proper number and fails only on the limit of 1e9, while
// "wait soon" is no number at all.
const ScriptRow kScriptRows[] = {
    {"NotANumber", "wait soon", "wait: SECONDS must be a number, not 'soon'"},
    {"TooLarge", "wait 1e12", "wait: SECONDS must be at most 1e9"},
    {"MissingName", "click", "wrong arguments, usage: click NAME"},
    {"TextNotQuoted", "expect /scene InGame", "expect: 'InGame' is not a JSON value"},
    {"NoPointer", "expect scene \"InGame\"", "expect: 'scene' is not a JSON pointer"},
    {"UnknownWord", "await start", "await: expected result, not 'start'"},
    {"UnknownNetwork", "ads Z fill", "ads: unknown network 'Z'"},
    {"UnknownCommand", "jump high", "unknown command 'jump'"},
};

INSTANTIATE_TEST_SUITE_P(Rows, BadScriptTest, ::testing::ValuesIn(kScriptRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
