/*
 * Drives the three showroom pages of the menu through their button handlers and checks what the
 * player sees and what is stored. Opening a page reads ownership, coins and the latest buy from
 * the preferences, so tests set those first. Stepping changes the shown animal, its buttons and
 * price, and may start a camera close-up; buying writes back to the preferences, and selecting
 * passes the animal on to the race. Effects spread over time need frames to run before they are
 * checked.
 */
#include "menu/MenuFixture.h"

#include "menu/ShowroomPages.h"
#include "platform/log/LogCapture.h"
#include "support/CommitRecordingStore.h"

#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include <string>
#include <vector>

class AnimalShowroomTest : public MenuFixture {
protected:
  void SetUp() override {
    // The base set-up must come first, since StartMenu builds on what it prepares.
    MenuFixture::SetUp();
    StartMenu();
  }

  // Button state of the page: which of select / buy, previous, next show.
  struct Buttons {
    bool select, buy, previous, next;
    // Lets a test compare all four buttons in one expectation, so an extra button fails as surely
    // as a missing one.
    bool operator==(const Buttons&) const = default;
  };
  static Buttons ButtonsOf(const AnimalShowroom& page) {
    return {Shown(page.selectBtn), Shown(page.buyBtn), Shown(page.previousBtn), Shown(page.nextBtn)};
  }
  // Names the visible buttons for the failure message, as the struct has no printer of its own.
  static std::string Describe(const Buttons& b) {
    return std::string("{") + (b.select ? "select " : "") + (b.buy ? "buy " : "") + (b.previous ? "previous " : "") +
           (b.next ? "next" : "") + "}";
  }
  void ExpectButtons(const AnimalShowroom& page, const Buttons& expected) {
    EXPECT_EQ(ButtonsOf(page), expected) << "expected " << Describe(expected) << ", got " << Describe(ButtonsOf(page));
  }

  glm::vec3 CameraPosition() const { return Camera::Main(engine)->Object().Position(); }
};

TEST_F(AnimalShowroomTest, FirstOpeningShowsTheFreeAnimalReadyToSelect) {
  pages->Open_Upgrade_Farming();

  EXPECT_EQ(Upgrade_FarmingAnimals::_instance.Get(), farming);
  EXPECT_EQ(farming->animalIndex, 0);
  EXPECT_EQ(ShownAnimals(*farming), std::vector<std::string>{"COW"});
  ExpectButtons(*farming, {.select = true, .buy = false, .previous = false, .next = true});
  EXPECT_EQ(farming->priceText->text, "0");
  EXPECT_EQ(farming->animalPurchasedStr, "10000");
  EXPECT_EQ(pages->animalpagetype, AnimalPageType::farming);
  EXPECT_EQ(farming->camOrignialPos, kCameraStart);
  EXPECT_EQ(farming->camZoomPos, glm::vec3(2.7f, 2.6f, -54.0f));

  farming->NextClick();
  EXPECT_EQ(ShownAnimals(*farming), std::vector<std::string>{"PIG"});
  // PIG is the last of the two animals here, so there is no next button, although the ownership
  // string has five places.
  ExpectButtons(*farming, {.select = false, .buy = true, .previous = true, .next = false});
  EXPECT_EQ(farming->animalCost, 300);
  EXPECT_EQ(farming->priceText->text, "300");
}

// A stored ownership string shorter than the showroom: the animals past its end read as not owned, and
// buying one grows the string to one place per animal (logged) instead of doing nothing.
TEST_F(AnimalShowroomTest, BuyingPastTheEndOfAShortOwnershipStringGrowsIt) {
  Prefs::SetString("forestAnimalPurchased", "1");
  Prefs::SetInt("totalCoins", 1000);
  pages->Open_Upgrade_Forest();
  forest->NextClick();
  ExpectButtons(*forest, {.select = false, .buy = true, .previous = true, .next = true});
  forest->NextClick();
  // Starts just before the purchase, so the single warning expected below must come from the
  // purchase itself.
  LogCapture log;
  forest->BuyClick();

  // The expected length follows the animals on the page, three here, so "1" grows to "101": the
  // first stays owned, the skipped second reads not owned, and the third is the one bought.
  std::string grown(forest->animalArray.size(), '0');
  grown[0] = grown[2] = '1';
  EXPECT_EQ(Prefs::GetString("forestAnimalPurchased"), grown);
  EXPECT_EQ(Prefs::GetInt("totalCoins"), 1000 - forest->animalCostArray[2]);
  ExpectButtons(*forest, {.select = true, .buy = false, .previous = true, .next = false});
  ASSERT_EQ(log.Lines(spdlog::level::warn).size(), 1u);
  EXPECT_NE(log.Lines(spdlog::level::warn)[0].find("grown to \"" + grown + "\""), std::string::npos)
      << log.Lines(spdlog::level::warn)[0];
}

TEST_F(AnimalShowroomTest, StepPastEitherEndOnlyPlaysTheTurnSound) {
  pages->Open_Upgrade_Farming();
  farming->PreviousClick();
  EXPECT_EQ(farming->animalIndex, 0);
  farming->NextClick();
  farming->NextClick();
  EXPECT_EQ(farming->animalIndex, 1);
  EXPECT_EQ(ShownAnimals(*farming), std::vector<std::string>{"PIG"});
  // Three presses but one move: the first is stopped at the start of the row and the last at its
  // end.
  EXPECT_EQ(Played("rotate"), 3) << "expected every press to sound, also those that moved nothing";
}

struct BuyCase {
  const char* name;
  int coins;
  int price;
  bool bought;
  int coinsAfter;
};

class AnimalShowroomBuyTest : public AnimalShowroomTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(AnimalShowroomBuyTest, BuySpendsThePriceOnlyWhenTheBalanceCoversIt) {
  const BuyCase& c = GetParam();
  Prefs::SetInt("totalCoins", c.coins);
  // The price is set on the third animal, the one that two steps forward reach.
  forest->animalCostArray[2] = c.price;
  pages->Open_Upgrade_Forest();
  forest->NextClick();
  forest->NextClick();
  // Installed after the page is open and just before the purchase, so the commits hold nothing but
  // the purchase's own writes. The stored coins and ownership carry over.
  const CommitRecordingStore& store = CommitRecordingStore::InstallOverCurrent();
  forest->BuyClick();

  // Ownership, price and latest buy in the showroom's order, stored as one.
  const std::vector<std::vector<std::string>> commits =
      c.bought ? std::vector<std::vector<std::string>>{{"forestAnimalPurchased", "totalCoins", "falui"}}
               : std::vector<std::vector<std::string>>{};
  // The three keys must arrive in a single commit. In separate commits, an interruption between
  // them could leave an animal owned but not paid for.
  EXPECT_EQ(store.commits, commits) << "expected " << CommitsText(commits) << ", got " << CommitsText(store.commits);
  EXPECT_EQ(Prefs::GetInt("totalCoins"), c.coinsAfter);
  // The balance is held in three places, the store, the page's field and the text on screen, and
  // all of them must agree after a purchase or a refusal.
  EXPECT_EQ(forest->totalCoins, c.coinsAfter);
  EXPECT_EQ(forest->totalCoinsText->text, std::to_string(c.coinsAfter));
  EXPECT_EQ(Prefs::GetString("forestAnimalPurchased"), c.bought ? "101000" : "100000");
  EXPECT_EQ(Prefs::HasKey("falui"), c.bought);
  if (c.bought) {
    EXPECT_EQ(Prefs::GetInt("falui"), 2);
  }
  ExpectButtons(*forest, {.select = c.bought, .buy = !c.bought, .previous = true, .next = false});
}

// The two middle cases fix the limit: 600 coins buy at a price of 600 and leave 0, while 599 buy
// nothing.
INSTANTIATE_TEST_SUITE_P(Balances, AnimalShowroomBuyTest,
                         ::testing::Values(BuyCase{"More", 500, 300, true, 200}, BuyCase{"Exactly", 600, 600, true, 0},
                                           BuyCase{"OneShort", 599, 600, false, 599},
                                           BuyCase{"Nothing", 0, 300, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimalShowroomTest, NextOpeningShowsTheAnimalBoughtLastReadyToSelect) {
  Prefs::SetInt("totalCoins", 1000);
  pages->Open_Upgrade_African();
  african->NextClick();
  african->BuyClick();
  // The page is left on index 2, so reopening at index 1 proves that the latest buy decides and
  // not the animal last looked at.
  african->NextClick();  // leave the page on an animal not owned
  ExpectButtons(*african, {.select = false, .buy = true, .previous = true, .next = false});

  pages->Open_Menu();
  pages->Open_Upgrade_African();
  EXPECT_EQ(african->animalIndex, 1);
  EXPECT_EQ(ShownAnimals(*african), std::vector<std::string>{"LION"});
  ExpectButtons(*african, {.select = true, .buy = false, .previous = true, .next = true});
  EXPECT_EQ(african->priceText->text, "400");
  EXPECT_EQ(Prefs::GetInt("aalui"), 1);
  // LION cost 400 of the 1000 coins.
  EXPECT_EQ(african->totalCoinsText->text, "600");
}

TEST_F(AnimalShowroomTest, StepBackRestoresTheRecordedScaleBeforeThePopIn) {
  // Has to happen before the page opens, because opening is what records the scales.
  forest->animalArray[1]->SetLocalScale(glm::vec3(2.0f));
  pages->Open_Upgrade_Forest();
  forest->NextClick();
  RunFrames(3);  // the pop-in of RABBIT is cut short...
  forest->NextClick();
  forest->PreviousClick();  // ...and the step back starts it again from its recorded scale
  // Despite its name the list holds scales. If the pop-in took the half-grown scale as its goal,
  // the animal would end up too small.
  EXPECT_EQ(forest->originalAnimalPosition[1], glm::vec3(2.0f));
  RunSeconds(0.5);
  EXPECT_EQ(forest->animalArray[1]->LocalScale(), glm::vec3(2.0f))
      << "got " << glm::to_string(forest->animalArray[1]->LocalScale());
}

TEST_F(AnimalShowroomTest, EveryOpeningRecordsTheScalesAgain) {
  pages->Open_Upgrade_Farming();
  pages->Open_Menu();
  pages->Open_Upgrade_Farming();
  // Each opening appends to the list without clearing it, so two animals opened twice give four
  // entries. Indexing by animal therefore reads the entries of the first opening.
  EXPECT_EQ(farming->originalAnimalPosition.size(), 4u) << "expected two entries per animal after two openings";
}

TEST_F(AnimalShowroomTest, CloseUpFollowsTheAnimalsListedForIt) {
  // Holds the indices of the animals that get a close-up, here just the third.
  forest->zoomIndex = {2};
  pages->Open_Upgrade_Forest();
  RunSeconds(1.0);
  EXPECT_EQ(CameraPosition(), kCameraStart) << "expected no move for an animal not listed";

  forest->NextClick();
  forest->NextClick();
  RunSeconds(0.5);
  // The full move takes one second, so at half a second a linear move is at the midpoint. One that
  // eased in or out unevenly would miss it.
  const glm::vec3 halfway = 0.5f * (kCameraStart + forest->camZoomPos);
  EXPECT_LT(glm::distance(CameraPosition(), halfway), 0.05f)
      << "expected a linear move, halfway after 0.5 s; got " << glm::to_string(CameraPosition());
  RunSeconds(0.5);
  EXPECT_EQ(CameraPosition(), glm::vec3(2.5f, 2.0f, -54.0f));

  // The second animal is not in the list, so stepping to it sends the camera home, again within a
  // second.
  forest->PreviousClick();
  RunSeconds(1.0);
  EXPECT_EQ(CameraPosition(), kCameraStart) << "got " << glm::to_string(CameraPosition());
}

// Leaving a close-up, the camera is home at once: the main menu keeps its view, and a page first
// opened later takes the stage camera's home, not wherever a camera stands, for its view.
TEST_F(AnimalShowroomTest, ACloseUpEndsWithItsPageAndNoLaterPageTakesItForItsView) {
  african->zoomIndex = {1};
  pages->Open_Upgrade_African();
  african->NextClick();
  RunSeconds(1.0);
  ASSERT_EQ(CameraPosition(), african->camZoomPos);
  pages->Open_Menu();
  // No frame runs between leaving the page and this check, so the camera must jump home and not
  // glide.
  EXPECT_EQ(CameraPosition(), kCameraStart)
      << "expected the main menu's view, got " << glm::to_string(CameraPosition());

  pages->Open_Upgrade_African();
  RunSeconds(0.5);
  pages->Open_Settings();
  // Time enough for the interrupted move to finish, had it been left running after the page
  // closed.
  RunSeconds(1.0);
  EXPECT_EQ(CameraPosition(), kCameraStart) << "expected a move towards the close-up to end with its page";

  // Put somewhere arbitrary on purpose: a page that took the camera's current position as its view
  // would record these nines.
  Camera::Main(engine)->Object().SetPosition({9.0f, 9.0f, 9.0f});
  pages->Open_Upgrade_Forest();
  EXPECT_EQ(forest->camOrignialPos, kCameraStart) << "expected the stage camera's home as the page's view";
}

TEST_F(AnimalShowroomTest, AnEmptyCloseUpListNeverMovesTheCamera) {
  pages->Open_Upgrade_African();
  // Away from home, so that a move back to the home view would show as clearly as a close-up.
  Camera::Main(engine)->Object().SetPosition({9.0f, 9.0f, 9.0f});
  african->NextClick();
  african->NextClick();
  // Longer than the one second a camera move takes.
  RunSeconds(1.5);
  EXPECT_EQ(CameraPosition(), glm::vec3(9.0f));
}

TEST_F(AnimalShowroomTest, SelectMakesTheShownAnimalTheRacesChoice) {
  // The first three animals are owned, so the third can be selected without a purchase.
  Prefs::SetString("africanAnimalPurchased", "111000");
  pages->Open_Upgrade_African();
  african->NextClick();
  african->NextClick();
  african->SelectClick();

  // The choice has to reach both the menu's index and the one in Selection.
  EXPECT_EQ(PageHandler::animalTypeIndex, 2);
  EXPECT_EQ(Selection::animalIndex, 2);
  EXPECT_TRUE(pages->levelSelectionPage->ActiveSelf()) << "expected the level selection open";
  EXPECT_FALSE(pages->upgrade_African_Page->ActiveSelf());
}

TEST_F(AnimalShowroomTest, PagesOfAnEarlierMenuSceneDoNotCount) {
  pages->Open_Upgrade_Forest();
  // One page has been opened so far, and one is listed.
  EXPECT_EQ(ShowroomPages::Existing().size(), 1u);
  engine.Destroy(&forest->Object());
  // The frame gives the engine time to complete the destruction before the list is read again.
  RunFrames(1);
  EXPECT_TRUE(ShowroomPages::Existing().empty()) << "expected a destroyed page to be gone";
}
