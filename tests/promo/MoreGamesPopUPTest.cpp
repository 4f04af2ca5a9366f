// The more-games pop-up as the boot UI builds it, over the menu scene: the springy opening, the two
// pictures' links and events, and the close.
#include "promo/PromoFixture.h"

#include "promo/MoreGamesPopUP.h"

#include <algorithm>

namespace {

// Writes the two links and switches the more-games feature on before the menu scene opens, then
// leaves the pop-up closed for the tests to open.
class MoreGamesPopUPTest : public PromoFixture {
protected:
  void SetUp() override {
    PromoFixture::SetUp();
    reader->moreGamesIconsActive = 1;
    reader->MoreGamesImgLink1 = "https://store.test/app?id=com.maker.horsejump";
    reader->MoreGamesImgLink2 = "https://store.test/app?id=com.maker.dinorun";
    OpenMenuScene();
  }

  glm::vec3 Scale() const { return ads->moreGamesPopup->LocalScale(); }
};

TEST_F(MoreGamesPopUPTest, SpringsInFromNothingEveryTimeItOpensEvenAfterAShortenedShowing) {
  // Each round shows the pop-up twice: first to measure the spring, then to close it by its button
  // after closeAfter seconds. 0.2 s falls inside the 0.5 s spring, so the round after it proves
  // that an interrupted opening leaves no scale or half-run animation behind.
  for (const double closeAfter : {1.0, 0.2, 1.0}) {
    SCOPED_TRACE("previous showing closed after " + std::to_string(closeAfter) + " s");
    ads->ShowMoreGames();
    ASSERT_TRUE(Shown(ads->moreGamesPopup));
    // Read before any frame has run, so opening itself has to reset the scale; otherwise the
    // pop-up would flash at its old size.
    EXPECT_EQ(Scale(), glm::vec3(0.0f, 0.0f, 1.0f)) << "expected zero width and height, depth unchanged";
    float largest = 0.0f;
    // 30 frames make up the 0.5 s of the spring. The largest width is tracked because the
    // overshoot lies somewhere in between and is gone at the end.
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames(1);
      largest = std::max(largest, Scale().x);
    }
    EXPECT_GT(largest, 1.0f) << "expected the spring to overshoot";
    EXPECT_EQ(Scale(), glm::vec3(1.0f)) << "expected the normal size after 0.5 s";
    ads->moreGamesPopup->GetComponent<MoreGamesPopUP>()->CloseMoreGamesPopup();
    ads->ShowMoreGames();
    RunSeconds(closeAfter);
    Script("click CloseBtn");
    EXPECT_FALSE(Shown(ads->moreGamesPopup)) << "expected the close button to hide the pop-up";
  }
}

TEST_F(MoreGamesPopUPTest, EachPictureOpensItsLinkAndReportsTheTapWhileThePopUpStaysOpen) {
  struct Case {
    const char* button;
    std::string link;
    const char* event;
  };
  const Case cases[] = {
      {"MoreGamesBtn1", reader->MoreGamesImgLink1, "Start:MoreGamesPopupClicked1MenuScene"},
      {"MoreGamesBtn2", reader->MoreGamesImgLink2, "Start:MoreGamesPopupClicked2MenuScene"},
  };
  ads->ShowMoreGames();
  // Waits out the spring, so the pictures are tapped at their normal size.
  RunSeconds(0.5);
  // Both lists grow with the taps and are compared whole, which also catches a repeated link, a
  // doubled event or a swapped order.
  std::vector<std::string> links;
  std::vector<std::string> events;
  for (const Case& c : cases) {
    Script(std::string("click ") + c.button);
    links.push_back(c.link);
    events.emplace_back(c.event);
    EXPECT_EQ(OpenedLinks(), links) << c.button;
    EXPECT_EQ(EventsStartingWith("Start:MoreGamesPopup"), events) << c.button;
    EXPECT_TRUE(Shown(ads->moreGamesPopup)) << "expected the pop-up open after a tap on " << c.button;
  }
}

}  // namespace
