/*
 * Checks that Store::AddCoins changes the stored total and passes the new total on to the menu
 * pages that have been opened. Tests open pages through the fixture's PageHandler, add coins, then
 * compare Prefs with the coin texts and with the balance the showrooms buy from. Credits must also
 * work with no page opened and after pages were destroyed.
 */
#include "menu/MenuFixture.h"

#include "menu/Store.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

class StoreTest : public MenuFixture {
protected:
  static int Coins() { return Prefs::GetInt("totalCoins"); }
};

TEST_F(StoreTest, CreditShowsOnTheCoinDisplayOfEveryPageThatExists) {
  StartMenu();
  pages->Open_Upgrade_Forest();
  pages->Open_Upgrade_African();
  pages->Open_Upgrade_Farming();
  pages->Open_LevelSelection();
  pages->Open_Settings();
  RunFrames(1);
  // Written behind the pages' backs: 1250 on a display then proves that the credit was added to
  // the stored 250 and not to the figure the page last showed.
  Prefs::SetInt("totalCoins", 250);

  Store::AddCoins(1000);

  EXPECT_EQ(Coins(), 1250) << "expected 1250 coins, got " << Coins();
  const struct {
    const char* page;
    const Ref<Text>& text;
  } displays[] = {
      {"main menu", menu->coinsText},
      {"level selection", levels->totalCoinText},
      {"settings", settings->coinsText},
      {"forest showroom", forest->totalCoinsText},
      {"african showroom", african->totalCoinsText},
      {"farming showroom", farming->totalCoinsText},
  };
  for (const auto& display : displays)
    EXPECT_EQ(display.text->text, "1250")
        << display.page << ": expected \"1250\", got \"" << display.text->text << "\"";
  for (const AnimalShowroom* showroom : {static_cast<AnimalShowroom*>(forest), static_cast<AnimalShowroom*>(african),
                                         static_cast<AnimalShowroom*>(farming)})
    EXPECT_EQ(showroom->totalCoins, 1250) << "expected the buying balance to follow the store";
}

// The price is 400. The first attempt with 0 coins must change nothing, and the same click must
// succeed after the credit without the page being reopened.
TEST_F(StoreTest, CoinsCreditedOverTheAfricanShowroomBuyAtOnce) {
  StartMenu();
  pages->Open_Upgrade_African();
  african->NextClick();
  ASSERT_EQ(african->animalCost, 400);
  african->BuyClick();
  ASSERT_EQ(Prefs::GetString("africanAnimalPurchased"), "100000") << "expected no buy with 0 coins";

  Store::AddCoins(400);
  EXPECT_EQ(african->totalCoinsText->text, "400");
  african->BuyClick();
  EXPECT_EQ(Prefs::GetString("africanAnimalPurchased"), "110000") << "expected the lion bought with the credit";
  EXPECT_EQ(Coins(), 0) << "expected 0 coins left, got " << Coins();
  EXPECT_TRUE(Shown(african->selectBtn));
}

TEST_F(StoreTest, WithoutMenuPagesOnlyTheStoreTakesTheCoins) {
  // Before the menu scene has opened any page, as over the race scene.
  Store::AddCoins(1000);
  Store::AddCoins(1000);
  EXPECT_EQ(Coins(), 2000) << "expected 2000 coins, got " << Coins();
  EXPECT_EQ(menu->coinsText->text, "") << "expected a page never opened left alone";

  // After the menu scene's pages have gone.
  StartMenu();
  pages->Open_Upgrade_African();
  for (SceneObject* page : {&menu->Object(), &african->Object(), &levels->Object(), &settings->Object()})
    engine.Destroy(page);
  RunFrames(1);
  // A negative amount takes coins away, here 2000 down to 1500, with the opened pages already
  // destroyed.
  Store::AddCoins(-500);
  EXPECT_EQ(Coins(), 1500) << "expected 1500 coins, got " << Coins();
}

TEST_F(StoreTest, ACreditPastTheLargestBalanceStopsAtIt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Prefs::SetInt("totalCoins", 2147483600);
  // Only 47 coins fit below the limit, so the other 53 are dropped.
  Store::AddCoins(100);
  EXPECT_EQ(Coins(), kMost);
  Store::AddCoins(kMost);
  EXPECT_EQ(Coins(), kMost) << "expected the balance kept at the largest, got " << Coins();
  // Reaching exactly 0 confirms that the stored balance really was the largest int.
  Store::AddCoins(-kMost);
  EXPECT_EQ(Coins(), 0);
}

}  // namespace
