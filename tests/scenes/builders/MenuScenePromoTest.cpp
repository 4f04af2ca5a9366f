// The promotion on the menu scene's pages as the builders make them: the more-games icon bars, the
// rate buttons that go once the game is rated, and the free-coins button.
#include "promo/PromoFixture.h"

#include "core/GameEnumsData.h"
#include "menu/PageHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promo/MoreGamesIcon.h"

namespace {

class MenuScenePromoTest : public PromoFixture {
protected:
  // The base set-up comes first because the lines after it write to reader. The menu scene is not
  // opened here, so each test can still change the configuration before the builders read it.
  void SetUp() override {
    PromoFixture::SetUp();
    reader->moreGamesIconsActive = 1;
    reader->moreGamesIconLink_1 = "https://store.test/app?id=com.maker.tractor";
    reader->moreGamesIconLink_2 = "https://store.test/app?id=com.maker.truckpark";
  }

  // Takes the page as a pointer to a PageHandler field and the part as a path of child names below
  // it, such as MenuButtons/RateButton. The menu scene must be open, and the reference returned
  // belongs to that scene, so look the part up again after reopening.
  static SceneObject& PagePart(const Ref<SceneObject> PageHandler::*page, const std::string& path) {
    SceneObject* part = (PageHandler::_instance.Get()->*page)->FindChild(path);
    EXPECT_TRUE(part) << "expected " << path;
    return *part;
  }

  // The sprite has a size but no pixels: the tests compare only which sprite a bar holds, never
  // what it looks like.
  static std::shared_ptr<const Sprite> Icon(int number) {
    auto picture = std::make_shared<Sprite>();
    picture->width = picture->height = number;
    return picture;
  }
};

TEST_F(MenuScenePromoTest, IconBarsFollowTheConfigurationAndOnlyExactlyOneOffersTheMoreGamesPopUp) {
  struct Case {
    int active;
    bool barsShown;
    bool popUpOpens;
  };
  // The value 2 separates the two rules: any of the non-zero values here shows the bars, but only
  // 1 lets the button open the popup.
  for (const Case& c : {Case{0, false, false}, Case{1, true, true}, Case{2, true, false}}) {
    SCOPED_TRACE("moreGamesIconsActive " + std::to_string(c.active));
    reader->moreGamesIconsActive = c.active;
    // The scene is opened anew in each round, after the value is set, so its bars are built from
    // that value.
    OpenMenuScene();
    EXPECT_EQ(PagePart(&PageHandler::menuPage, "MainMenuIconBar").ActiveSelf(), c.barsShown);
    Script("wait 1\nclick MoreGamesButton");
    EXPECT_EQ(Shown(ads->moreGamesPopup), c.popUpOpens);
    // Closes what the click may have opened, so the popup of the case with 1 does not stay up over
    // the level page.
    ads->CloseAllPopUps();
    PageHandler::_instance->Open_LevelSelection();
    RunFrames(1);
    EXPECT_EQ(PagePart(&PageHandler::levelSelectionPage, "LevelsIconBar").ActiveSelf(), c.barsShown);
    // Both pages have a bar but there is one instance, and the level page's bar must hold it even
    // with 0, when that bar is hidden.
    EXPECT_EQ(&MoreGamesIcon::instance->Object(), &PagePart(&PageHandler::levelSelectionPage, "LevelsIconBar"))
        << "expected the bar made last to be the instance, shown or not";
  }
}

TEST_F(MenuScenePromoTest, TappingTheSecondIconOpensItsLinkAndSendsOneEventNamingTheScene) {
  OpenMenuScene();
  Script("wait 1\nclick MoreGamesIcon2");
  EXPECT_EQ(OpenedLinks(), std::vector<std::string>{reader->moreGamesIconLink_2});
  // The name is made of the icon's number, 2, and the scene's name. Comparing the whole list also
  // catches an event sent twice.
  EXPECT_EQ(EventsStartingWith("Start:MoreGamesIcon"),
            std::vector<std::string>{"Start:MoreGamesIconClicked2MenuScene"});
}

TEST_F(MenuScenePromoTest, ABarShowsOnlyTheIconsThatHadArrivedWhenItWasCreated) {
  OpenMenuScene();
  const MoreGamesIcon* early = MoreGamesIcon::instance.Get();
  ASSERT_TRUE(early);
  reader->moreGamesIcon1Sprite = Icon(1);
  reader->moreGamescon2Sprite = Icon(2);
  // A full second passes with the icons already in the reader, so a bar that kept polling for them
  // would have picked them up.
  RunSeconds(1.0);
  EXPECT_EQ(early->mgIconImg_1->sprite, nullptr) << "expected no icon in a bar made before it arrived";
  EXPECT_EQ(early->mgIconImg_2->sprite, nullptr);

  // Reopening the scene makes a new bar, so the instance is fetched again and early is not used
  // past this point.
  OpenMenuScene();
  const MoreGamesIcon* late = MoreGamesIcon::instance.Get();
  ASSERT_TRUE(late);
  EXPECT_EQ(late->mgIconImg_1->sprite, reader->moreGamesIcon1Sprite);
  EXPECT_EQ(late->mgIconImg_2->sprite, reader->moreGamescon2Sprite);
}

TEST_F(MenuScenePromoTest, RateButtonsGoWhenTheirPageOpensOnceTheGameIsRated) {
  OpenMenuScene();
  SceneObject& menuRate = PagePart(&PageHandler::menuPage, "MenuButtons/RateButton");
  EXPECT_TRUE(menuRate.ActiveInHierarchy()) << "expected the menu's rate button before rating";
  PageHandler::_instance->Open_Settings();
  RunFrames(1);
  SceneObject& settingsRate = PagePart(&PageHandler::settingsPages, "SettingsRateButton");
  EXPECT_TRUE(settingsRate.ActiveInHierarchy()) << "expected the settings page's rate button before rating";

  GameEnumsData::isRadeDone(1);
  // Setting the flag alone is not expected to hide anything: each page is opened again, with a
  // frame after it, before its button is checked. The references taken earlier stay good because
  // the scene is not reopened until later.
  for (void (PageHandler::*open)() : {&PageHandler::Open_Menu, &PageHandler::Open_Settings}) {
    (PageHandler::_instance.Get()->*open)();
    RunFrames(1);
  }
  EXPECT_FALSE(menuRate.ActiveSelf()) << "expected the menu's rate button gone";
  EXPECT_FALSE(settingsRate.ActiveSelf()) << "expected the settings page's rate button gone";

  OpenMenuScene();
  EXPECT_FALSE(PagePart(&PageHandler::menuPage, "MenuButtons/RateButton").ActiveSelf())
      << "expected the rate button gone in a new menu scene";
}

TEST_F(MenuScenePromoTest, TheSettingsPageOffersTheTwoSiblingGamesByName) {
  ads->siblingGameOneName = "Wild Animal Run";
  ads->siblingGameTwoName = "Horse Jump";
  ads->siblingGameOneStorePage = "market://details?id=com.zorvogames.wildanimalrun";
  ads->siblingGameTwoStorePage = "market://details?id=com.zorvogames.horsejump";
  OpenMenuScene();
  // The second game is tapped before the first, so the order of the opened links shows that each
  // button carries its own link.
  Script("wait 1.5\nclick SettingsButton\nwait 0.6\nclick SiblingGameTwoButton\nclick SiblingGameOneButton");
  EXPECT_EQ(OpenedLinks(), (std::vector<std::string>{ads->siblingGameTwoStorePage, ads->siblingGameOneStorePage}));
  SceneObject& one = PagePart(&PageHandler::settingsPages, "SiblingGameOneButton");
  EXPECT_EQ(one.GetComponentInChildren<Text>()->text, "Wild Animal Run");
}

TEST_F(MenuScenePromoTest, FreeCoinsButtonOpensTheFreeGiftPopUp) {
  OpenMenuScene();
  Script("wait 1\nclick FreeGiftButton");
  EXPECT_TRUE(Shown(ads->freeGiftPopUp));
}

}  // namespace
