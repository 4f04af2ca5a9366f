// The privacy prompt as the boot UI builds it: accepting hides it and keeps the answer for every later
// start; quitting ends the run, reports it and leaves the prompt to ask again next time.
#include "promo/PromoFixture.h"

namespace {

class PrivacyPolicyTest : public PromoFixture {
protected:
  // The first start: nothing answered yet, so the mediator shows the prompt.
  void FirstStart() {
    PrivacyPolicy::firstTime(0);
    ads->privacyPopup->SetActive(true);
    RunFrames(1);
  }
};

TEST_F(PrivacyPolicyTest, AcceptingKeepsTheAnswerAndQuittingLeavesThePromptForTheNextStart) {
  struct Case {
    const char* button;
    int firstTime;
    bool promptShown;
    bool quits;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"AcceptPrivacyButton", 1, false, false, {}},
      {"QuitPrivacyButton", 0, true, true, {"Start:PrivacyPolicy:Closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    FirstStart();
    const std::size_t eventsBefore = EventsStartingWith("Start:PrivacyPolicy").size();
    Script(std::string("click ") + c.button);
    EXPECT_EQ(PrivacyPolicy::firstTime(), c.firstTime);
    EXPECT_EQ(Shown(ads->privacyPopup), c.promptShown);
    EXPECT_EQ(engine.QuitRequested(), c.quits);
    const std::vector<std::string> events = EventsStartingWith("Start:PrivacyPolicy");
    EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<std::ptrdiff_t>(eventsBefore), events.end()),
              c.events);
  }
}

}  // namespace
