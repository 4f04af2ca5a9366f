/*
 * Opens the free gift popup through the mediator, closes it through the gift handler, and checks
 * both the slide of its panel and what its buttons do. The slide is followed by stepping the
 * engine and reading the panel's local position between steps. The button test lets the slide
 * finish before it taps, then compares the coins, the share flag and the recorded calls after each
 * tap.
 */
#include "menu/GiftPopupFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FreeGiftPopupTest : public GiftPopupFixture {
protected:
  glm::vec3 PanelPosition() const { return gifts->popup->LocalPosition(); }
};

TEST_F(FreeGiftPopupTest, PanelSlidesUpFromBelowTheScreenEachTimeThePopupOpens) {
  const auto hidden = RectTransform::ScreenRectOf(*gifts->popup);
  ASSERT_TRUE(hidden.has_value());
  EXPECT_LE(hidden->ToScreen({0.0f, hidden->max.y}).y, 0.0f) << "expected the panel's top edge below the screen";

  // The first pass ends by setting the time scale to 0, so the second pass and the reopening after
  // the loop expect the slide to run at full speed in a frozen game.
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    mediator->ShowFreeGiftPopUp();
    EXPECT_EQ(PanelPosition(), glm::vec3(0.0f, -720.0f, 0.0f)) << "expected every opening to start below";
    RunSeconds(GiftHandler::kSlideInSeconds / 2.0f);
    EXPECT_NEAR(PanelPosition().y, -360.0f, 1.0f) << "expected a linear slide, half way at half time";
    EXPECT_EQ(PanelPosition().x, 0.0f);
    RunSeconds(GiftHandler::kSlideInSeconds / 2.0f);
    EXPECT_NEAR(PanelPosition().y, 0.0f, 0.01f) << "expected the panel in place after 0.3 s";
    gifts->Gifts("CloseBtn");
    EXPECT_FALSE(mediator->freeGiftPopUp->ActiveSelf());
    // The second opening comes over a frozen game.
    engine.Time().SetTimeScale(0.0f);
  }

  // Closed half way in, it starts from below again.
  mediator->ShowFreeGiftPopUp();
  // Half the slide leaves the panel near -360, so the -720 expected after reopening shows that the
  // position is reset, not resumed.
  RunSeconds(GiftHandler::kSlideInSeconds / 2.0f);
  gifts->Gifts("CloseBtn");
  mediator->ShowFreeGiftPopUp();
  EXPECT_EQ(PanelPosition().y, -720.0f);
  RunSeconds(GiftHandler::kSlideInSeconds);
  EXPECT_NEAR(PanelPosition().y, 0.0f, 0.01f);
}

TEST_F(FreeGiftPopupTest, EveryButtonOfThePanelReachesTheHandlerUnderItsName) {
  OpenPopup();
  RunSeconds(GiftHandler::kSlideInSeconds);
  for (const char* social : {"Like", "Subscribe", "Share"}) {
    const SceneObject* button = engine.Find(social);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Child(0)->name, std::string(social) + "Done") << "expected the done marker first";
    EXPECT_FALSE(button->Child(0)->ActiveSelf());
  }
  struct TapCase {
    const char* button;
    int coins;
    bool shareDone;
    CallList calls;
  };
  // The coins are running totals, so the order of the rows matters: three gifts of 1000 reach
  // 3000, and the last two taps add nothing. Share pays but leaves the share flag unset; ShareMenu
  // sets it without paying.
  const TapCase taps[] = {
      {"Like", 1000, false, {}},     {"Subscribe", 2000, false, {}},
      {"Share", 3000, false, {}},    {"WatchVideo", 3000, false, {"B show rewardedVideo"}},
      {"ShareMenu", 3000, true, {}},
  };
  for (const TapCase& tap : taps) {
    SCOPED_TRACE(tap.button);
    calls.clear();
    Tap(tap.button);
    EXPECT_EQ(Coins(), tap.coins) << "expected " << tap.coins << " coins, got " << Coins();
    EXPECT_EQ(GameEnumsData::isShareDone() == 1, tap.shareDone);
    EXPECT_EQ(calls, tap.calls) << "expected " << CallsText(tap.calls) << ", got " << CallsText(calls);
  }
  Tap("CloseBtn");
  EXPECT_FALSE(mediator->freeGiftPopUp->ActiveSelf()) << "expected the close button to hide the popup";
}

}  // namespace
