/*
 * Checks which levels the selection page opens or locks, and what a press on a level or an arrow
 * leads to. A test first stores the families' counts and picks a family, then opens the page,
 * which sets the locks, and only then calls SelectLevel. Engine time is run by hand, which tells a
 * race that starts after its three-second delay from one that does not start at all. The race
 * itself is just the fixture's counter, raceLoads.
 */
#include "menu/MenuFixture.h"

#include "platform/os/Toasts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class LevelSelectionTest : public MenuFixture {
protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Must follow the base SetUp, which creates the handler object that this call activates.
    StartMenu();
  }

  // The lock is child 1 of its button because the fixture adds the label first. Entry 0 stands for
  // level 1.
  std::vector<bool> Locks() const {
    std::vector<bool> locked;
    for (const Ref<Button>& level : levels->levels) locked.push_back(level->Object().Child(1)->ActiveSelf());
    return locked;
  }

  // One letter a level, in level order, so that a mismatch reads at a glance: {false, true, true,
  // true} becomes "oLLL".
  static std::string Describe(const std::vector<bool>& locks) {
    std::string text;
    for (bool locked : locks) text += locked ? 'L' : 'o';
    return text;
  }
};

// Each case stores a count for all three families, so the page has to pick the right one: index 1
// is forest, 2 african, 3 farming. `locked` needs one entry for each of the fixture's four levels.
struct LockCase {
  const char* name;
  int animalTypeIndex;
  int forestCount, africanCount, farmingCount;
  std::vector<bool> locked;
};

class LevelSelectionLockTest : public LevelSelectionTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LevelSelectionLockTest, OpeningLocksEveryLevelAboveTheFamilysCount) {
  const LockCase& c = GetParam();
  // The forest count has a key of its own style, levelUnlocked, though all three numbers mean the
  // same: how many levels are open.
  Prefs::SetInt("levelUnlocked", c.forestCount);
  Prefs::SetInt("africanLevelLocked", c.africanCount);
  Prefs::SetInt("farmingLevelLocked", c.farmingCount);
  Prefs::SetInt("totalCoins", 321);
  Selection::animalTypeIndex = c.animalTypeIndex;
  pages->Open_LevelSelection();

  EXPECT_EQ(Describe(Locks()), Describe(c.locked)) << "L locked, o open";
  EXPECT_EQ(levels->totalCoinText->text, "321");
}

// A count of n opens levels 1 to n. Family 2 with counts 3, 1, 2 takes the 1 and opens level 1
// alone; family 3 with 1, 1, 3 leaves just level 4 locked; a count of 5 opens all four. With index
// 0 or 4 no count applies, so even 4 opens nothing. The names become part of the test names, so
// they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Families, LevelSelectionLockTest,
                         ::testing::Values(LockCase{"NoFamilyChosen", 0, 4, 4, 4, {true, true, true, true}},
                                           LockCase{"UnknownFamily", 4, 4, 4, 4, {true, true, true, true}},
                                           LockCase{"ForestFirstStart", 1, 1, 1, 1, {false, true, true, true}},
                                           LockCase{
                                               "AfricanUntouchedByForestWins", 2, 3, 1, 2, {false, true, true, true}},
                                           LockCase{"Farming", 3, 1, 1, 3, {false, false, false, true}},
                                           LockCase{"CountPastTheLastLevel", 1, 5, 1, 1, {false, false, false, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The store starts empty, so levelUnlocked is missing here. The 4 under the other key is ignored,
// and the missing count acts like 1.
TEST_F(LevelSelectionTest, ForestCountIsReadUnderItsOldKeyOnly) {
  Prefs::SetInt("forestLevelLocked", 4);
  Selection::animalTypeIndex = 1;
  pages->Open_LevelSelection();
  EXPECT_EQ(Describe(Locks()), "oLLL") << "L locked, o open";
}

TEST_F(LevelSelectionTest, LockedLevelTakesTheNumberAndOnlyClicks) {
  Selection::animalTypeIndex = 1;
  pages->Open_LevelSelection();
  // Taken after the page has opened, so that a click played earlier does not count towards the
  // press.
  const int clicks = Played("click");
  levels->SelectLevel(2);

  EXPECT_EQ(LevelSelection::levelNumber, 2);
  EXPECT_EQ(Selection::levelNumber, 2) << "expected the race's selection to hold the level";
  EXPECT_EQ(Played("click"), clicks + 1);
  EXPECT_FALSE(levels->loading->ActiveSelf());
  // Runs past the 3 s after which an open level would have loaded the race.
  RunSeconds(4.0);
  EXPECT_EQ(raceLoads, 0) << "expected a locked level to start nothing";
}

// A level whose data is damaged stays locked inside the family's count, and a press on it says why.
TEST_F(LevelSelectionTest, ALevelWithDamagedDataStaysLockedAndAPressSaysWhy) {
  Selection::animalTypeIndex = 1;
  Prefs::SetInt("levelUnlocked", 4);
  // Entries go by level number minus one, so the second belongs to level 2. They are set before
  // the page opens because the locks are worked out then.
  levels->levelFaults = {"", "levels.json: level 2: \"aiSpeed\" must be a number", "", ""};
  pages->Open_LevelSelection();
  EXPECT_EQ(Describe(Locks()), "oLoo") << "L locked, o open";

  levels->SelectLevel(2);
  // Has to be an ASSERT, as the next line dereferences the toast.
  ASSERT_TRUE(Toasts::Of(engine).OnScreen());
  EXPECT_EQ(Toasts::Of(engine).OnScreen()->text, LevelSelection::DamagedLevelToast(2));
  EXPECT_NE(LevelSelection::DamagedLevelToast(2).find("Level 2 cannot be played"), std::string::npos);
  EXPECT_FALSE(levels->loading->ActiveSelf());
  RunSeconds(4.0);
  EXPECT_EQ(raceLoads, 0) << "expected a damaged level to start nothing";
  // The damaged level must not block the rest: level 3 is within the count of 4 and starts as
  // usual.
  levels->SelectLevel(3);
  RunSeconds(3.0);
  EXPECT_EQ(raceLoads, 1) << "expected the level after it to start";
}

// The number is taken even though nothing can start, just as for a locked level.
TEST_F(LevelSelectionTest, WithoutAFamilyNoLevelStarts) {
  pages->Open_LevelSelection();
  levels->SelectLevel(1);
  EXPECT_EQ(LevelSelection::levelNumber, 1);
  EXPECT_FALSE(levels->loading->ActiveSelf());
  RunSeconds(4.0);
  EXPECT_EQ(raceLoads, 0);
}

TEST_F(LevelSelectionTest, OpenLevelShowsTheLoadingOverlayAndStartsTheRaceThreeSecondsLater) {
  Selection::animalTypeIndex = 3;
  Prefs::SetInt("farmingLevelLocked", 3);
  pages->Open_LevelSelection();
  levels->SelectLevel(3);

  EXPECT_TRUE(levels->loading->ActiveSelf()) << "expected the loading overlay at once";
  EXPECT_EQ(Selection::levelNumber, 3);
  // 2.9 s and then 0.1 s bracket the delay: no load before 3 s, exactly one at 3 s.
  RunSeconds(2.9);
  EXPECT_EQ(raceLoads, 0) << "expected no race before 3 s";
  RunSeconds(0.1);
  EXPECT_EQ(raceLoads, 1) << "expected the race scene after 3 s";
}

TEST_F(LevelSelectionTest, ArrowsShiftOnlyTheGridsXLinearlyInOneSecond) {
  pages->Open_LevelSelection();
  SceneObject& content = *levels->levelsContent;
  // Y and z are given values other than zero so that a move which resets them would show.
  content.SetLocalPosition({0.0f, 25.0f, 3.0f});

  levels->NextClicked();
  RunSeconds(0.5);
  EXPECT_NEAR(content.LocalPosition().x, -330.0f, 1.0f) << "expected halfway at 0.5 s";
  RunSeconds(0.5);
  EXPECT_EQ(content.LocalPosition(), glm::vec3(-660.0f, 25.0f, 3.0f));

  // The arrow moves to a fixed x rather than by an offset; an offset would end at -1320 here.
  levels->NextClicked();
  RunSeconds(1.0);
  EXPECT_EQ(content.LocalPosition().x, -660.0f) << "expected the same arrow twice to stay put";

  levels->PreviousClicked();
  RunSeconds(1.0);
  EXPECT_EQ(content.LocalPosition(), glm::vec3(0.0f, 25.0f, 3.0f));
}
