/*
 * Drives the menu scene's page switching and checks which of eight scene objects are active
 * afterwards, along with what the scene start writes to Prefs. All but the last test call
 * StartMenu and then open pages through the fixture's PageHandler. The outcome is read back as a
 * vector of eight flags and compared whole with an expected one. Stored values and static flags
 * meant to influence the start are set before StartMenu, because the main menu is already open
 * when it returns.
 */
#include "menu/MenuFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
// The pages and backdrops in the order of `Shown`: menu, forest, african, farming, levels, settings,
// menu set, showroom stage.
const char* const kPartNames[] = {"menu",   "forest",   "african", "farming",
                                  "levels", "settings", "menuSet", "upgradeSet"};

// Turns the flags into names for a failure message: flags 0 and 6 give "{menu menuSet}", and no
// flags give "{}". The index goes straight into kPartNames, so the vector may hold at most eight
// entries.
std::string Describe(const std::vector<bool>& parts) {
  std::string shown;
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i]) shown += std::string(shown.empty() ? "" : " ") + kPartNames[i];
  return "{" + shown + "}";
}
}  // namespace

class PageHandlerTest : public MenuFixture {
protected:
  std::vector<bool> ShownParts() const {
    std::vector<bool> shown;
    // The order of this list has to stay the order of kPartNames and of each expected vector;
    // swapping two entries would make failures name the wrong page.
    for (const Ref<SceneObject>* part :
         {&pages->menuPage, &pages->upgrade_Forest_Page, &pages->upgrade_African_Page, &pages->upgrade_Farming_Page,
          &pages->levelSelectionPage, &pages->settingsPages, &pages->menuSet, &pages->upgradeSet})
      shown.push_back((*part)->ActiveSelf());
    return shown;
  }

  // Comparing the whole vector catches a page left open as well as one that failed to open.
  void ExpectShown(const std::vector<bool>& expected) {
    EXPECT_EQ(ShownParts(), expected) << "expected " << Describe(expected) << ", got " << Describe(ShownParts());
  }
};

TEST_F(PageHandlerTest, SceneStartWritesTheFirstRunKeysAndOpensOnlyTheMainMenu) {
  StartMenu();

  EXPECT_TRUE(GameController::cameFromMenu) << "expected the race to be told it comes from the menu";
  EXPECT_EQ(PageHandler::_instance.Get(), pages);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs::GetInt("totalCoins", -1), 0);
  EXPECT_EQ(Prefs::GetString("forestAnimalPurchased"), "100000");
  EXPECT_EQ(Prefs::GetString("africanAnimalPurchased"), "100000");
  EXPECT_EQ(Prefs::GetString("farmingAnimalPurchased"), "10000");
  for (const char* key : {"levelUnlocked", "africanLevelLocked", "farmingLevelLocked"})
    EXPECT_EQ(Prefs::GetInt(key), 1) << key;
  for (const char* key : {"falui", "aalui", "ffalui"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;

  ExpectShown({true, false, false, false, false, false, true, false});
  EXPECT_FALSE(menu->animalTypes->ActiveSelf()) << "expected the chooser closed on the run's first menu";
  EXPECT_EQ(Played("click"), 1) << "expected the main menu's opening to click";
  EXPECT_EQ(menu->coinsText->text, "0");
}

TEST_F(PageHandlerTest, SceneStartKeepsProgressAlreadyStored) {
  Prefs::SetInt("totalCoins", 950);
  Prefs::SetString("forestAnimalPurchased", "");
  Prefs::SetInt("levelUnlocked", 7);
  Prefs::SetInt("farmingLevelLocked", 0);
  StartMenu();

  EXPECT_EQ(Prefs::GetInt("totalCoins"), 950);
  EXPECT_EQ(Prefs::GetString("forestAnimalPurchased", "absent"), "") << "expected an empty string kept";
  EXPECT_EQ(Prefs::GetInt("levelUnlocked"), 7);
  // A start that treated 0 as missing would write 1 here, and a lost key would read as -1.
  EXPECT_EQ(Prefs::GetInt("farmingLevelLocked", -1), 0) << "expected a stored 0 kept";
  EXPECT_EQ(menu->coinsText->text, "950");
}

// One row for each Open method: its name becomes the test's suffix, and `shown` follows the order
// of kPartNames.
struct OpenCase {
  const char* name;
  void (PageHandler::*open)();
  std::vector<bool> shown;
};

class PageHandlerOpenTest : public PageHandlerTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(PageHandlerOpenTest, OpensExactlyItsPageAndBackdropWithAClick) {
  StartMenu();
  RunFrames(1);
  // Counted after the start and one frame, so the click of the main menu's own opening is left out
  // of the comparison.
  const int clicks = Played("click");
  // Through std::invoke: g++ 12's UBSan misreads `fixture->*member` calls on a test fixture.
  std::invoke(GetParam().open, pages);
  ExpectShown(GetParam().shown);
  EXPECT_EQ(Played("click"), clicks + 1);
}

// The menu comes with its own set (flag 6), the three showrooms share the stage (flag 7), and
// levels and settings show neither.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageHandlerOpenTest,
    ::testing::Values(
        OpenCase{"Menu", &PageHandler::Open_Menu, {true, false, false, false, false, false, true, false}},
        OpenCase{"Forest", &PageHandler::Open_Upgrade_Forest, {false, true, false, false, false, false, false, true}},
        OpenCase{"African", &PageHandler::Open_Upgrade_African, {false, false, true, false, false, false, false, true}},
        OpenCase{"Farming", &PageHandler::Open_Upgrade_Farming, {false, false, false, true, false, false, false, true}},
        OpenCase{"Levels", &PageHandler::Open_LevelSelection, {false, false, false, false, true, false, false, false}},
        OpenCase{"Settings", &PageHandler::Open_Settings, {false, false, false, false, false, true, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// With two showrooms opened, back must choose the later one. The second half passes through the
// menu instead of the level page, so opening the menu must not forget the showroom either.
TEST_F(PageHandlerTest, LevelsBackReturnsToTheShowroomOpenedLast) {
  StartMenu();
  pages->Open_Upgrade_Forest();
  pages->Open_Upgrade_African();
  pages->Open_LevelSelection();
  pages->CloseLevelsPage();
  ExpectShown({false, false, true, false, false, false, false, true});

  pages->Open_Upgrade_Farming();
  pages->Open_Menu();
  pages->CloseLevelsPage();
  ExpectShown({false, false, false, true, false, false, false, true});
}

// Goes forest, african, forest, so that hiding is checked in both directions: ZEBRA has to vanish
// again when DEER returns.
TEST_F(PageHandlerTest, OpeningAShowroomHidesTheAnimalsOfEveryShowroomOpenedBefore) {
  StartMenu();
  pages->Open_Upgrade_Forest();
  forest->NextClick();
  pages->Open_Upgrade_African();
  EXPECT_EQ(ShownAnimals(*forest), std::vector<std::string>{}) << "expected the forest animals hidden";
  EXPECT_EQ(ShownAnimals(*african), std::vector<std::string>{"ZEBRA"});
  EXPECT_EQ(ShownAnimals(*farming), std::vector<std::string>{}) << "a page never opened shows no animal";

  pages->Open_Upgrade_Forest();
  EXPECT_EQ(ShownAnimals(*forest), std::vector<std::string>{"DEER"});
  EXPECT_EQ(ShownAnimals(*african), std::vector<std::string>{});
}

// The same menu opens twice: closed chooser at the start, open chooser once the farming showroom
// has been visited in between.
TEST_F(PageHandlerTest, MenuOpensOnTheChooserOnceAShowroomExistsInTheScene) {
  StartMenu();
  EXPECT_FALSE(menu->animalTypes->ActiveSelf());
  pages->Open_Upgrade_Farming();
  pages->Open_Menu();
  EXPECT_TRUE(menu->animalTypes->ActiveSelf()) << "expected the chooser open on the way back from a showroom";
}

TEST_F(PageHandlerTest, MenuOpensOnTheChooserAfterARaceInThisRun) {
  // Has to precede StartMenu, since the chooser's state is decided while the main menu opens.
  RaceFlags::isGameManager = true;
  StartMenu();
  EXPECT_TRUE(menu->animalTypes->ActiveSelf()) << "expected the chooser open on the return from a race";
  EXPECT_TRUE(PageHandler::isGameManager) << "expected the page handler to read the race's flag";
}

// Writes through one name and reads through the other, both ways round; a separate copy in either
// class would fail one of the two checks.
TEST_F(PageHandlerTest, FamilyChoiceIsTheRunWideSelection) {
  PageHandler::animalTypeIndex = 2;
  EXPECT_EQ(Selection::animalTypeIndex, 2);
  Selection::animalTypeIndex = 3;
  EXPECT_EQ(PageHandler::animalTypeIndex, 3);
}
