// The rate prompt as the boot UI builds it: the star choice decides between the store page and
// continuing, the marks and controls across showings, the fade and scale-in, and the close.
#include "promo/PromoFixture.h"

#include "core/GameEnumsData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promo/RatePopUp.h"

#include <algorithm>

namespace {

class RatePopUpTest : public PromoFixture {
protected:
  void SetUp() override {
    PromoFixture::SetUp();
    // The base fixture stops the reader before it fetches anything, so the text the prompt shows
    // has to be written here, before the first showing.
    reader->RateDescriptionText = "Enjoying the race? Rate us!";
    prompt = ads->ratePopup->GetComponent<RatePopUp>();
    ASSERT_TRUE(prompt) << "expected the rate prompt on ratePopup";
  }

  // The mediator shows the prompt and its panel has scaled in.
  void Open() {
    ads->ShowRatePopup();
    // One second outlasts the fade and the scale-in, so the clicks that follow meet a panel at
    // full size.
    RunSeconds(1.0);
  }
  void Stars(const std::vector<int>& choices) {
    // The clicks run in the order given, so the last entry is the choice in force when the checks
    // are made.
    for (int star : choices) Script("click RateStar" + std::to_string(star));
  }

  // "11100": marks 1 to 3 shown.
  std::string Marks() const {
    std::string marks;
    // ActiveSelf reads the mark's own switch, so the answer does not depend on whether the prompt
    // around it is shown.
    for (const Ref<SceneObject>& mark : prompt->stars) marks += mark->ActiveSelf() ? '1' : '0';
    return marks;
  }
  bool ContinueShown() const { return prompt->tapToContinueBtn->ActiveSelf(); }
  bool RateShown() const { return prompt->rateBtn->ActiveSelf(); }
  float PanelScale() const { return prompt->popup->LocalScale().x; }

  RatePopUp* prompt = nullptr;
};

TEST_F(RatePopUpTest, StarChoicesDecideBetweenTheStoreAndContinuingAndFillTheMarks) {
  struct Case {
    std::vector<int> stars;
    bool rate;
    const char* marks;
  };
  // The border lies between 3 and 4 stars. With {5, 2} the last choice, 2, decides for continuing,
  // while the marks stay at the highest choice, 11111, because a lower one clears none.
  const Case cases[] = {
      {{4}, true, "11110"},    {{3}, false, "11100"}, {{5, 2}, false, "11111"},
      {{2, 4}, true, "11110"}, {{1}, false, "10000"}, {{5}, true, "11111"},
  };
  ASSERT_EQ(prompt->stars.size(), 5u);
  // The cases share one prompt, so they also show that a new showing starts without marks: {3}
  // gives 11100 although {4} before it left 11110.
  for (const Case& c : cases) {
    SCOPED_TRACE("stars " + ::testing::PrintToString(c.stars));
    Open();
    Stars(c.stars);
    EXPECT_EQ(RateShown(), c.rate) << "expected the rate button " << (c.rate ? "shown" : "hidden");
    EXPECT_EQ(ContinueShown(), !c.rate) << "expected the continue button " << (c.rate ? "hidden" : "shown");
    EXPECT_EQ(Marks(), c.marks);
    // Closing and running a frame lets the next case open the prompt afresh.
    prompt->CloseMe();
    RunFrames(1);
  }
}

TEST_F(RatePopUpTest, FirstShowingWritesTheTextHidesBothButtonsAndFadesAndScalesIn) {
  ads->ShowRatePopup();
  // Read before a frame has run: showing the prompt must itself set the clear background and the
  // zero scale, or the finished panel would flash up.
  EXPECT_EQ(prompt->Bg->Opacity(), 0.0f) << "expected the background clear at once";
  EXPECT_EQ(PanelScale(), 0.0f) << "expected the panel to start from nothing";
  RunFrames(1);
  // The prompt adds a space after the configured text, which was written without one.
  EXPECT_EQ(prompt->rateDescription->text, "Enjoying the race? Rate us! ");
  EXPECT_FALSE(ContinueShown());
  EXPECT_FALSE(RateShown());
  EXPECT_EQ(Marks(), "00000");

  float largest = 0.0f;
  // One frame has already run, so at the top of each pass `frame` frames have passed: 30 of them
  // are 0.5 s, and the 60 reached after the loop are 1 s.
  for (int frame = 1; frame < 60; ++frame) {
    if (frame == 30) {
      EXPECT_EQ(prompt->Bg->Opacity(), 1.0f) << "expected the fade done after 0.5 s";
    }
    largest = std::max(largest, PanelScale());
    RunFrames(1);
  }
  EXPECT_GT(largest, 1.0f) << "expected the scale-in to overshoot";
  EXPECT_EQ(prompt->popup->LocalScale(), glm::vec3(1.0f)) << "expected the panel at full size after 1 s";
}

TEST_F(RatePopUpTest, AfterContinuingWithTwoStarsTheNextShowingHidesTheMarksAndKeepsContinue) {
  Open();
  Stars({2});
  // The wait outlasts the 0.3 s that the prompt stays up after a tap in the rating test.
  Script("click TapToContinueButton\nwait 0.35");
  EXPECT_FALSE(Shown(ads->ratePopup)) << "expected the prompt closed";
  EXPECT_EQ(GameEnumsData::isRadeDone(), 0) << "expected continuing to store nothing";

  Open();
  EXPECT_EQ(Marks(), "00000");
  // A showing clears the marks but leaves the buttons as the last choice set them, unlike the
  // first showing, where both are hidden.
  EXPECT_TRUE(ContinueShown()) << "expected the continue button kept from the last choice";
  EXPECT_FALSE(RateShown());
  EXPECT_EQ(prompt->popup->LocalScale(), glm::vec3(1.0f));
}

TEST_F(RatePopUpTest, RatingOpensTheStorePageThenThePanelShrinksAwayAndThePromptHides) {
  Open();
  Stars({5});
  Script("click RateYesButton");
  EXPECT_EQ(OpenedLinks(), std::vector<std::string>{"market://details?id=com.zorvogames.animalrace"})
      << "expected the store's page of the game's own package";
  EXPECT_EQ(GameEnumsData::isRadeDone(), 1);

  RunSeconds(0.1);
  // The shrink takes 0.2 s, so one frame of 1/60 s changes the scale by about 0.083; the tolerance
  // of 0.1 allows for a single frame.
  EXPECT_NEAR(PanelScale(), 0.5f, 0.1f) << "expected a linear shrink, half way at 0.1 s";
  // This brings the time to 0.25 s, between the end of the shrink at 0.2 s and the hiding at 0.3
  // s.
  RunSeconds(0.15);
  EXPECT_EQ(PanelScale(), 0.0f) << "expected the panel gone after 0.2 s";
  EXPECT_TRUE(Shown(ads->ratePopup)) << "expected the prompt still up until 0.3 s";
  RunSeconds(0.05);
  RunFrames(1);
  EXPECT_FALSE(Shown(ads->ratePopup)) << "expected the prompt hidden 0.3 s after the tap";
  EXPECT_EQ(prompt->popup->LocalScale(), glm::vec3(1.0f)) << "expected the panel back at full size once hidden";
}

}  // namespace
