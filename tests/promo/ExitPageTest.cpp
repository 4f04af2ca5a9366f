// The exit page as the boot UI builds it: the back key opens it only with the menu advertisement on
// and online; it freezes the race until "No"; its other buttons open pages and keep it open.
#include "promo/PromoFixture.h"

#include "core/AnimalType.h"
#include "core/GameEnumsData.h"
#include "platform/input/InputQueue.h"
#include "platform/ui/Image.h"
#include "promo/ExitPage.h"

namespace {

// Sets up a configuration that allows the exit page; the tests then open either the menu scene or
// a race themselves before pressing the back key.
class ExitPageTest : public PromoFixture {
protected:
  void SetUp() override {
    PromoFixture::SetUp();
    // 1 is the only value that lets the back key open the page, so tests of other behaviour need
    // it from the start.
    reader->MenuAdActive = 1;
    reader->ExitAdImageLink = "https://store.test/app?id=com.maker.citybus";
  }

  // The back key goes down for a frame and comes up in the next.
  void PressBack() {
    InputQueue& input = InputQueue::Of(engine);
    input.PushKey(InputKey::Back, true);
    RunFrames(1);
    input.PushKey(InputKey::Back, false);
    RunFrames(1);
  }

  // Both animals' positions and the game time, as the race dump gives them.
  nlohmann::json RaceState() {
    // One dump serves both positions, so they belong to the same moment.
    const nlohmann::json race = Race();
    // Tests pick entries by index: 0 is the player's position, 1 the opponent's, 2 the game time
    // in ticks. Keep this order.
    return {race["player"]["position"], race["opponent"]["position"], engine.Time().NowTicks()};
  }

  float TimeScale() const { return engine.Time().TimeScale(); }
};

TEST_F(ExitPageTest, BackKeyOpensThePageOnlyWithTheMenuAdvertisementOnAndOnline) {
  struct Case {
    int menuAdActive;
    NetworkReachability reachability;
    bool opens;
  };
  // Either kind of connection will do, but MenuAdActive has to be exactly 1: both 0 and 2 keep the
  // page shut.
  const Case cases[] = {
      {1, NetworkReachability::ReachableViaLocalAreaNetwork, true},
      {1, NetworkReachability::ReachableViaCarrierDataNetwork, true},
      {1, NetworkReachability::NotReachable, false},
      {0, NetworkReachability::ReachableViaLocalAreaNetwork, false},
      {2, NetworkReachability::ReachableViaLocalAreaNetwork, false},
  };
  OpenMenuScene();
  for (const Case& c : cases) {
    SCOPED_TRACE("MenuAdActive " + std::to_string(c.menuAdActive) + ", reachability " +
                 std::to_string(static_cast<int>(c.reachability)));
    reader->MenuAdActive = c.menuAdActive;
    Device::SetInternetReachability(c.reachability);
    // Cleared before each press, so that a picture put there by an earlier case cannot pass for
    // one set now, and a page that stays shut is seen to leave the image alone.
    ads->ExitAdImage->sprite = nullptr;
    PressBack();
    EXPECT_EQ(Shown(ads->exitPopUp), c.opens);
    // Opening the page stops time by setting the scale to 0; a refused press must leave it at 1.
    EXPECT_EQ(TimeScale(), c.opens ? 0.0f : 1.0f);
    EXPECT_EQ(ads->ExitAdImage->sprite, c.opens ? ads->dummyExitAd : nullptr)
        << "expected the built-in exit picture only on an opened page without a downloaded one";
    // The cases share one menu scene, so an opened page has to be closed, which also restores the
    // time scale for the next case.
    if (c.opens) Script("click No");
  }
}

TEST_F(ExitPageTest, InTheRaceThePageFreezesEverythingAndNoResumesWhereItStood) {
  OpenRace(AnimalType::forestAnimals, 1, 1);
  // The race has to be under way before the freeze; otherwise unchanged positions would prove
  // nothing.
  Script("autoplay on\nwait 7");
  PressBack();
  ASSERT_TRUE(Shown(ads->exitPopUp));
  const nlohmann::json frozen = RaceState();
  Script("wait 3");
  EXPECT_EQ(RaceState(), frozen) << "expected neither animal nor game time to move behind the page";

  Script("click No");
  EXPECT_FALSE(Shown(ads->exitPopUp));
  EXPECT_EQ(TimeScale(), 1.0f);
  // Read directly after the click, before the race has had time to move the player: closing the
  // page must not make it jump.
  EXPECT_EQ(RaceState()[0], frozen[0]) << "expected the race to go on from where it stood";
  RunSeconds(2.0);
  const nlohmann::json resumed = RaceState();
  // Time and movement are checked apart, since a running clock alone would not show that the race
  // goes on. Movement of either animal is enough, as one of them may be standing still at that
  // moment.
  EXPECT_GT(resumed[2].get<Ticks>(), frozen[2].get<Ticks>()) << "expected game time running again";
  EXPECT_TRUE(resumed[0] != frozen[0] || resumed[1] != frozen[1]) << "expected the animals running again";
  // Hiding the page does not clear the static instance; it still refers to the component on
  // exitPopUp.
  EXPECT_EQ(ExitPage::instance.Get(), ads->exitPopUp->GetComponent<ExitPage>());
}

// Over the race's pause page the race stays paused when the player stays: "No" gives back the frozen
// time the page found, and only the pause page's Continue lets the race go on.
TEST_F(ExitPageTest, NoOverThePausedRaceLeavesItPaused) {
  OpenRace(AnimalType::forestAnimals, 1, 1);
  // The extra frame after the click lets the pause page take effect before the time scale is read.
  Script("autoplay on\nwait 7\nclick PauseButton\nframes 1");
  ASSERT_EQ(TimeScale(), 0.0f) << "expected the pause page to stop the race";
  // Taken before the back key, so the later comparison covers opening the exit page, closing it
  // and the wait that follows.
  const nlohmann::json paused = RaceState();
  PressBack();
  ASSERT_TRUE(Shown(ads->exitPopUp));

  // A page that simply set the scale to 1 on closing would pass the race test above but fail here:
  // it has to restore the value it found, here 0.
  Script("click No\nwait 2");
  EXPECT_FALSE(Shown(ads->exitPopUp));
  EXPECT_EQ(TimeScale(), 0.0f) << "expected the pause page's frozen time back";
  EXPECT_EQ(RaceState(), paused) << "expected the race still standing behind the pause page";

  Script("click ContinueButton\nwait 2");
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_GT(RaceState()[2].get<Ticks>(), paused[2].get<Ticks>()) << "expected game time running after Continue";
}

TEST_F(ExitPageTest, RatingFromThePageOpensTheStorePageAndLeavesThePageUp) {
  OpenMenuScene();
  PressBack();
  Script("click RateUs\nwait 1");
  // The whole list is compared, so a second link opened by the same tap would fail too.
  EXPECT_EQ(OpenedLinks(), std::vector<std::string>{ads->gameLink});
  // Rating from here sets the same stored flag that keeps the rate prompt from opening again.
  EXPECT_EQ(GameEnumsData::isRadeDone(), 1);
  EXPECT_TRUE(Shown(ads->exitPopUp));
  EXPECT_EQ(TimeScale(), 0.0f);
}

TEST_F(ExitPageTest, PromotionLinksOpenTheirPagesWithFailEventsAndLeaveThePageUp) {
  struct Case {
    const char* button;
    std::string link;
    const char* event;
  };
  const Case cases[] = {
      {"MoreGamesLink", ads->makerStorePage, "Fail:MoreGamesClickedInExitMenuScene"},
      {"ExitGameLink", reader->ExitAdImageLink, "Fail:ExitAdClickedMenuScene"},
  };
  // With an empty address the link comparison below would say nothing, so the test stops here.
  ASSERT_FALSE(ads->makerStorePage.empty()) << "expected the maker's store page in the shipped settings";
  OpenMenuScene();
  PressBack();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Links add up over the cases; the count before the tap shows that exactly one more was
    // opened.
    const std::size_t before = OpenedLinks().size();
    Script(std::string("click ") + c.button);
    ASSERT_EQ(OpenedLinks().size(), before + 1);
    EXPECT_EQ(OpenedLinks().back(), c.link);
    EXPECT_EQ(EventsStartingWith("Fail:").back(), c.event);
    EXPECT_TRUE(Shown(ads->exitPopUp));
  }
}

TEST_F(ExitPageTest, YesAsksTheEngineToQuit) {
  OpenMenuScene();
  PressBack();
  Script("click Yes");
  EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
