/*
 * Checks what the race's result panel shows, pays, stores and plays for each outcome, and which
 * scene its buttons lead to. A test first sets the outcome on the game controller, the animal or
 * the static splineMove flags, then activates the panel with OpenPanel. Payment and unlock happen
 * during that activation, so the outcome has to be in place beforehand. The pre-fail bar, the
 * delayed sounds and the scene loads are then followed by running frames of 1/60 s.
 */
#include "menu/ResultPanelFixture.h"

#include "core/FamilyCodes.h"
#include "core/GameEnum.h"
#include "platform/log/LogCapture.h"
#include "support/CommitRecordingStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {
// Not zero, so a reward that replaced the balance instead of adding to it would show.
constexpr int kStartCoins = 30;
// Level n pays entry n - 1: level 2 pays 150, and level 6 has no entry.
const std::vector<int> kRewards{100, 150, 200, 250, 300};

// body, next, retry, resume, bar, picture
const std::vector<bool> kWinParts{true, true, false, false, false, true};
// A crash hides even the body; only the retry button and the running bar remain.
const std::vector<bool> kCrashParts{false, false, true, false, true, false};
const std::vector<bool> kLostParts{true, false, true, false, false, false};
// The state in which the fixture builds the panel, so it stands for "nothing was touched".
const std::vector<bool> kAllParts(6, true);

// Names the set flags in the order of ShownParts, so kLostParts reads "{body retry}". At most six
// flags fit the name table.
std::string Describe(const std::vector<bool>& parts) {
  static const char* names[] = {"body", "next", "retry", "resume", "bar", "picture"};
  std::string shown;
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i]) shown += std::string(shown.empty() ? "" : " ") + names[i];
  return "{" + shown + "}";
}
}  // namespace

class ResultPageTest : public ResultPanelFixture {
protected:
  // The base set-up has to run first, because it creates the controller that receives the rewards.
  void SetUp() override {
    ResultPanelFixture::SetUp();
    Prefs::SetInt(GameEnum::totalCoins, kStartCoins);
    game->levelRewards = kRewards;
  }

  void ExpectParts(const std::vector<bool>& expected) {
    EXPECT_EQ(ShownParts(), expected) << "expected " << Describe(expected) << ", got " << Describe(ShownParts());
  }

  // Sets both the completion flag and the player's win but leaves the panel closed, so a test can
  // still add a conflicting flag before OpenPanel.
  void Win(AnimalType family, int level) {
    game->animaltype = family;
    game->currentLevelNumber = level;
    game->isLevelComplete = true;
    splineMove::playerWin = true;
  }
};

struct UnlockCase {
  const char* name;
  AnimalType family;
  int level;
  int storedCount;  // -1: the key is absent
  // One more than the stored count if the level is at or above that count, otherwise unchanged; an
  // absent key counts as 0.
  int expectedCount;
};

class ResultPageUnlockTest : public ResultPageTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(ResultPageUnlockTest, WinPaysTheLevelsRewardAndUnlocksTheNextLevel) {
  const UnlockCase& c = GetParam();
  const std::string& key = FamilyCodes::LevelKey(c.family);
  if (c.storedCount >= 0) Prefs::SetInt(key, c.storedCount);
  Win(c.family, c.level);
  // Installed after the test's own writes, so the commits compared below are those of the panel.
  const CommitRecordingStore& store = CommitRecordingStore::InstallOverCurrent();
  OpenPanel();

  EXPECT_EQ(page->titleText->text, "You Won");
  ExpectParts(kWinParts);
  // Level 3, for example, takes entry 2, which is 200, and brings the balance from 30 to 230.
  const int reward = kRewards[c.level - 1];
  EXPECT_EQ(page->levelReward, reward);
  EXPECT_EQ(page->levelRewardTxt->text, std::to_string(reward));
  EXPECT_EQ(Prefs::GetInt(key), c.expectedCount) << "unlocked-level count under \"" << key << "\"";
  EXPECT_EQ(Prefs::GetInt(GameEnum::totalCoins), kStartCoins + reward);
  EXPECT_EQ(page->totalCoinsText->text, std::to_string(kStartCoins + reward)) << "expected the new balance shown";
  // The unlock, then the reward, stored as one.
  std::vector<std::string> written{GameEnum::totalCoins};
  // The unlock key is expected in the commit only when the count rises. Level 2 with four unlocked
  // commits the coins alone. An absent key (-1) is raised to 0 first, so going to 1 counts as a
  // rise.
  if (c.expectedCount > std::max(c.storedCount, 0)) written.insert(written.begin(), key);
  const std::vector<std::vector<std::string>> commits{written};
  EXPECT_EQ(store.commits, commits) << "expected " << CommitsText(commits) << ", got " << CommitsText(store.commits);
  for (AnimalType other : FamilyCodes::families) {
    if (other == c.family) continue;
    EXPECT_FALSE(Prefs::HasKey(FamilyCodes::LevelKey(other))) << "expected only the race's family touched";
  }
}

// Level 5 with three unlocked gives 4, not 6: a win adds one to the count and does not jump to the
// level after the one played.
INSTANTIATE_TEST_SUITE_P(Wins, ResultPageUnlockTest,
                         ::testing::Values(UnlockCase{"ForestLevel3OfThree", AnimalType::forestAnimals, 3, 3, 4},
                                           UnlockCase{"ForestLevel2OfFour", AnimalType::forestAnimals, 2, 4, 4},
                                           UnlockCase{"ForestLevel5BeyondThree", AnimalType::forestAnimals, 5, 3, 4},
                                           UnlockCase{"AfricanLevel1NoKey", AnimalType::africanAnimals, 1, -1, 1},
                                           UnlockCase{"FarmingLevel4OfFour", AnimalType::farmingAnimals, 4, 4, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing marks a win as paid, so closing and reopening the panel pays 150 twice, from 30 to 330.
// The count goes from absent to 1 and then to 2, as level 2 is still above 1 the second time.
TEST_F(ResultPageTest, EveryActivationThatFindsAWinPaysAgain) {
  Win(AnimalType::forestAnimals, 2);
  OpenPanel();
  panel->SetActive(false);
  OpenPanel();
  EXPECT_EQ(Prefs::GetInt(GameEnum::totalCoins), kStartCoins + 2 * kRewards[1]);
  EXPECT_EQ(Prefs::GetInt(GameEnum::forestLevelLocked), 2) << "expected one unlock per win at or above the count";
}

// The store keeps 32 bits: a reward that would pass the largest balance leaves it there, with a log line,
// rather than wrapping round to a large debt.
TEST_F(ResultPageTest, ARewardPastTheLargestBalanceStopsAtIt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const struct {
    int stored;
    // 2147483600 is 47 short of the largest int, so a reward of 150 passes it. The last case lands
    // on the limit exactly, which must not be logged.
    bool passesTheLargest;
  } cases[] = {{2147483600, true}, {kMost, true}, {kMost - kRewards[1], false}};
  for (const auto& c : cases) {
    Prefs::SetInt(GameEnum::totalCoins, c.stored);
    // A new capture for each case keeps the warnings of the previous one out of the count.
    LogCapture log;
    Win(AnimalType::forestAnimals, 2);
    OpenPanel();
    // Without closing the panel, the next case's OpenPanel would be no new activation and would
    // pay nothing.
    panel->SetActive(false);
    EXPECT_EQ(Prefs::GetInt(GameEnum::totalCoins), kMost) << "from " << c.stored;
    const std::vector<std::string> warnings = log.Lines(spdlog::level::warn);
    const auto said = std::count_if(warnings.begin(), warnings.end(),
                                    [](const std::string& line) { return line.find("largest balance") != line.npos; });
    EXPECT_EQ(said, c.passesTheLargest ? 1 : 0) << "from " << c.stored;
  }
}

// Level 6 is one past the five rewards: the lookup must yield 0 and a single error line, not read
// beyond the list.
TEST_F(ResultPageTest, WinWithoutARewardEntryPaysNothingAndSaysSo) {
  LogCapture log;
  Win(AnimalType::forestAnimals, 6);
  OpenPanel();
  EXPECT_EQ(page->levelReward, 0);
  EXPECT_EQ(page->levelRewardTxt->text, "0");
  EXPECT_EQ(Prefs::GetInt(GameEnum::totalCoins), kStartCoins);
  EXPECT_EQ(log.Lines(spdlog::level::err).size(), 1u) << "expected the missing reward logged as an error";
}

TEST_F(ResultPageTest, CrashShowsOnlyThePreFailBarAndRetry) {
  animal->animalDead = true;
  OpenPanel();
  EXPECT_EQ(page->titleText->text, "Crashed....");
  ExpectParts(kCrashParts);
  EXPECT_EQ(Prefs::GetInt(GameEnum::totalCoins), kStartCoins);
  EXPECT_EQ(page->totalCoinsText->text, std::to_string(kStartCoins));
}

// Only the opponent's flag is set. The panel must also freeze the body that the fixture wired to
// the player's animal, and leave both coins and unlocks alone.
TEST_F(ResultPageTest, OpponentsWinHoldsThePlayersAnimal) {
  splineMove::aiWin = true;
  OpenPanel();
  EXPECT_EQ(page->titleText->text, "Opponent Won.. You loose");
  ExpectParts(kLostParts);
  EXPECT_TRUE(body->isKinematic) << "expected physics to stop moving the player's animal";
  EXPECT_EQ(Prefs::GetInt(GameEnum::totalCoins), kStartCoins) << "expected no reward";
  EXPECT_FALSE(Prefs::HasKey(GameEnum::forestLevelLocked)) << "expected no unlock";
}

// All the win flags are set along with the opponent's, and the opponent's takes precedence: no
// reward is added.
TEST_F(ResultPageTest, WinFlagsWithTheOpponentFirstAreNoWin) {
  Win(AnimalType::forestAnimals, 1);
  splineMove::aiWin = true;
  OpenPanel();
  EXPECT_EQ(page->titleText->text, "Opponent Won.. You loose");
  EXPECT_EQ(Prefs::GetInt(GameEnum::totalCoins), kStartCoins);
}

// With no flag set, the title stays as the fixture wrote it and all six parts stay visible, yet
// the coin text is still filled in.
TEST_F(ResultPageTest, NoOutcomeLeavesThePanelAndRefreshesTheCoins) {
  OpenPanel();
  EXPECT_EQ(page->titleText->text, "Title");
  ExpectParts(kAllParts);
  EXPECT_EQ(page->totalCoinsText->text, std::to_string(kStartCoins));
}

TEST_F(ResultPageTest, PreFailBarTurnsTheCrashIntoAFailureAfterFiveSeconds) {
  animal->animalDead = true;
  OpenPanel();
  RunFrames(1);
  // The bar gains 0.2 a second, a full turn in five seconds, so one frame adds 0.2 / 60.
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.2f / 60.0f) << "expected the bar to start from empty";

  // 295 frames in all, about 0.98 of the bar: just short of full.
  RunFrames(294);  // 4.9 s
  EXPECT_TRUE(page->preFailBar->ActiveSelf()) << "expected the bar still running at 4.9 s";
  EXPECT_FALSE(page->rPage->ActiveSelf());
  EXPECT_EQ(CountPlayed("fail"), 0);

  // 305 frames in all, past the 300 that fill the bar.
  RunFrames(10);  // 5.08 s
  EXPECT_FALSE(page->preFailBar->ActiveSelf()) << "expected the bar gone once full";
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f) << "expected the bar reset as it went";
  EXPECT_EQ(page->titleText->text, "Crashed....");
  // The same parts as a lost race, but the crash title stays.
  ExpectParts({true, false, true, false, false, false});
  EXPECT_EQ(CountPlayed("fail"), 1) << "expected the level-fail sound once";
  EXPECT_TRUE(loadedScenes.empty());
}

TEST_F(ResultPageTest, ClosingThePanelResetsThePreFailBar) {
  animal->animalDead = true;
  OpenPanel();
  RunFrames(120);
  // Two seconds should give about 0.4. Asserted, because the reset below proves nothing if the bar
  // never moved.
  ASSERT_GT(bar->FillAmount(), 0.3f);

  // A granted resume closes the panel; a later crash opens it on an empty bar.
  panel->SetActive(false);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);
  OpenPanel();
  // Had the earlier 120 frames been kept, the bar would fill after 180 more and be gone well
  // before this point.
  RunFrames(295);
  EXPECT_TRUE(page->preFailBar->ActiveSelf()) << "expected a full five seconds again";
}

// Gives up one second into the countdown, so the failure page must replace the running bar at
// once, with its own title, while only the sound waits for the next frame.
TEST_F(ResultPageTest, GivingUpShowsTheFailureAndItsSoundNextFrame) {
  animal->animalDead = true;
  OpenPanel();
  RunFrames(60);

  page->OpenLevelFailPage();
  EXPECT_EQ(page->titleText->text, "You gave up.!");
  ExpectParts(kLostParts);
  EXPECT_EQ(CountPlayed("button"), 1) << "expected the click at once";
  EXPECT_EQ(CountPlayed("fail"), 0) << "expected the level-fail sound to wait a frame";
  RunFrames(1);
  EXPECT_EQ(CountPlayed("fail"), 1);
}

// The level just played and the number of levels in the scene, then the scene expected to load and
// the level selected afterwards.
struct NextCase {
  int level;
  int levelCount;
  const char* expectedScene;
  int expectedLevel;
};

class ResultPageNextTest : public ResultPageTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(ResultPageNextTest, NextGoesOnOrBackToTheMenu) {
  const NextCase& c = GetParam();
  Selection::levelNumber = c.level;
  // Only the length of the list is set up here; it is what marks a level as the last.
  game->allLevels.resize(static_cast<std::size_t>(c.levelCount));
  OpenPanel();

  page->NextClick();
  EXPECT_TRUE(page->loadingPage->ActiveSelf()) << "expected the loading overlay";
  EXPECT_EQ(CountPlayed("button"), 1);
  EXPECT_EQ(Selection::levelNumber, c.expectedLevel);
  // The menu loads on the 120th frame, two seconds after the click, whereas the next race loads
  // within one frame. Wrapping the name in a string compares the text, not the pointers.
  const bool toMenu = std::string(c.expectedScene) == "MenuScene";
  if (toMenu) {
    RunFrames(119);
    EXPECT_TRUE(loadedScenes.empty()) << "expected the menu to wait 2 s";
    RunFrames(1);
  } else {
    RunFrames(1);
  }
  EXPECT_EQ(loadedScenes, std::vector<std::string>{c.expectedScene});
}

// A level that is a multiple of 5, or the last one, leads to the menu and keeps its number; the
// others load the race with the number raised by one. So 6 of 7 goes on to 7, and 7 of 7 goes
// back.
INSTANTIATE_TEST_SUITE_P(Levels, ResultPageNextTest,
                         ::testing::Values(NextCase{4, 20, "InGame", 5}, NextCase{5, 20, "MenuScene", 5},
                                           NextCase{6, 20, "InGame", 7}, NextCase{20, 20, "MenuScene", 20},
                                           // The last level of a scene whose count is no multiple of 5.
                                           NextCase{7, 7, "MenuScene", 7}, NextCase{6, 7, "InGame", 7}),
                         [](const auto& info) {
                           // Level and count together keep the names distinct, as gtest requires:
                           // level 6 appears with 20 and with 7.
                           return "Level" + std::to_string(info.param.level) + "Of" +
                                  std::to_string(info.param.levelCount);
                         });

// Unlike Next, Retry leaves the selected level at 3.
TEST_F(ResultPageTest, RetryReturnsToTheMenuAfterTwoSeconds) {
  Selection::levelNumber = 3;
  splineMove::aiWin = true;
  OpenPanel();

  page->RetryClick();
  EXPECT_TRUE(page->loadingPage->ActiveSelf());
  EXPECT_EQ(CountPlayed("button"), 1);
  RunFrames(119);
  EXPECT_TRUE(loadedScenes.empty()) << "expected the menu to wait 2 s";
  RunFrames(1);
  EXPECT_EQ(loadedScenes, std::vector<std::string>{"MenuScene"});
  EXPECT_EQ(Selection::levelNumber, 3);
}
