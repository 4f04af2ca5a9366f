/*
 * Checks the main menu page: how the family chooser grows and closes, and that the coin text is up
 * to date after an opening. `SetUp` starts the menu and runs one frame, so each test begins with a
 * started menu and counts clicks from there.
 */
#include "menu/MenuFixture.h"

#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

class MenuPageTest : public MenuFixture {
protected:
  void SetUp() override {
    MenuFixture::SetUp();
    StartMenu();
    RunFrames(1);
  }

  glm::vec3 ChooserScale() const { return menu->animalTypes->LocalScale(); }
};

TEST_F(MenuPageTest, ChooserPopsUpFromNothingToItsOwnSizeInHalfASecond) {
  const int clicks = Played("click");
  menu->OpenAnimalTypes();
  EXPECT_TRUE(menu->animalTypes->ActiveSelf());
  EXPECT_EQ(Played("click"), clicks + 1);
  EXPECT_EQ(ChooserScale(), glm::vec3(0.0f)) << "expected the pop-up to start from nothing";

  RunSeconds(0.25);
  // A steady growth would stand at exactly 0.5 after half of the 0.5 s, so anything above that
  // needs a curve that starts fast.
  EXPECT_GT(ChooserScale().x, 0.5f) << "expected an ease-out curve well on its way at half time, got "
                                    << glm::to_string(ChooserScale());
  RunSeconds(0.25);
  EXPECT_EQ(ChooserScale(), glm::vec3(1.0f)) << "got " << glm::to_string(ChooserScale());
}

TEST_F(MenuPageTest, ChooserOpenedAgainMidPopUpEndsAtFullSize) {
  menu->OpenAnimalTypes();
  RunSeconds(0.1);
  // The second pop-up takes the half-grown scale for the chooser's own; the later full-size call
  // puts it right.
  menu->OpenAnimalTypes();
  // The second pop-up is over after 0.5 s, so this looks at its final, too small scale. The call
  // that restores full size comes later, before the check one second on.
  RunSeconds(1.0);
  EXPECT_LT(ChooserScale().x, 0.99f) << "expected the second pop-up to end at the cut-short scale, got "
                                     << glm::to_string(ChooserScale());
  RunSeconds(1.0);
  EXPECT_EQ(ChooserScale(), glm::vec3(1.0f)) << "got " << glm::to_string(ChooserScale());
}

TEST_F(MenuPageTest, CloseHidesTheChooserWithAClick) {
  menu->OpenAnimalTypes();
  const int clicks = Played("click");
  menu->CloseAnimalTypePopup();
  EXPECT_FALSE(menu->animalTypes->ActiveSelf());
  EXPECT_EQ(Played("click"), clicks + 1);
}

TEST_F(MenuPageTest, EveryOpeningShowsTheCurrentBalance) {
  // The balance changes while the menu is already started, so the page has to be left and opened
  // again for the new value to be read.
  Prefs::SetInt("totalCoins", 1234);
  pages->Open_Settings();
  pages->Open_Menu();
  EXPECT_EQ(menu->coinsText->text, "1234");
  EXPECT_EQ(MenuPage::_instance.Get(), menu);
}
