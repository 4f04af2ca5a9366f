/*
 * Checks the "menu" section of the automation dump against the state of the menu scene. Each test
 * moves the menu through its pages and showroom and compares the JSON after every such step. The
 * section exists only once StartMenu has activated the page handler, so the other tests call that
 * first.
 */
#include "menu/MenuFixture.h"

#include "menu/MenuAutomation.h"
#include "platform/automation/Automation.h"

#include <gtest/gtest.h>

#include <sstream>

class MenuAutomationTest : public MenuFixture {
protected:
  void SetUp() override {
    MenuFixture::SetUp();
    AddMenuAutomation(automation, engine);
  }

  // Takes a new dump on each call, so a value reflects the menu at that moment. Indexing cannot
  // tell a missing section from a null one, which is why the test for its absence uses contains
  // instead.
  nlohmann::json Menu() const { return automation.Dump()["menu"]; }

  // Declared before the automation, which is constructed with a reference to it: members are built
  // in this order and destroyed in reverse.
  std::ostringstream out;
  Automation automation{engine, out};
};

TEST_F(MenuAutomationTest, SectionIsLeftOutWithoutAMenuScene) { EXPECT_FALSE(automation.Dump().contains("menu")); }

TEST_F(MenuAutomationTest, SectionFollowsTheOpenPageAndTheShowroomsAnimal) {
  StartMenu();
  EXPECT_EQ(Menu()["page"], "menu");
  EXPECT_EQ(Menu()["chooser"], false);
  EXPECT_TRUE(Menu()["showroom"].is_null()) << Menu().dump();

  menu->OpenAnimalTypes();
  EXPECT_EQ(Menu()["chooser"], true);

  pages->Open_Upgrade_Forest();
  forest->NextClick();
  // Next goes from DEER at index 0 to RABBIT at index 1, priced 300 and not yet bought, hence
  // "buy". Comparing the whole object also catches an extra or missing key.
  const nlohmann::json expected = {
      {"family", "forest"}, {"animalIndex", 1}, {"animal", "RABBIT"}, {"button", "buy"}, {"price", 300}};
  EXPECT_EQ(Menu()["page"], "forest");
  EXPECT_EQ(Menu()["showroom"], expected) << Menu()["showroom"].dump();
  // Back on DEER, whose price is 0, the button offers selection without a purchase.
  forest->PreviousClick();
  EXPECT_EQ(Menu()["showroom"]["button"], "select");
}

TEST_F(MenuAutomationTest, SectionListsTheLockOfEveryLevelAndTheSelection) {
  StartMenu();
  // A count of 2 leaves levels 1 and 2 open, so the SelectLevel(2) below picks an open one. No
  // time is run, so the page is still up when it is dumped.
  Prefs::SetInt("levelUnlocked", 2);
  Selection::animalTypeIndex = 1;
  Selection::animalIndex = 4;
  pages->Open_LevelSelection();
  levels->SelectLevel(2);

  const nlohmann::json expectedLevels = nlohmann::json::array({{{"level", 1}, {"locked", false}},
                                                               {{"level", 2}, {"locked", false}},
                                                               {{"level", 3}, {"locked", true}},
                                                               {{"level", 4}, {"locked", true}}});
  EXPECT_EQ(Menu()["page"], "levelSelection");
  EXPECT_EQ(Menu()["levels"], expectedLevels) << Menu()["levels"].dump();
  const nlohmann::json expectedSelection = {{"animalTypeIndex", 1}, {"animalIndex", 4}, {"levelNumber", 2}};
  EXPECT_EQ(Menu()["selection"], expectedSelection) << Menu()["selection"].dump();

  pages->CloseAllPages();
  EXPECT_EQ(Menu()["page"], "none");
}
