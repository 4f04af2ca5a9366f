// When the mediator opens the rate and share prompts: never once acted on or offline, and both after
// a won level that the configuration lists for both.
#include "promo/PromoFixture.h"

#include "core/AnimalType.h"
#include "core/GameEnumsData.h"

#include <functional>

namespace {

using PromptOpeningTest = PromoFixture;

TEST_F(PromptOpeningTest, APromptOpensOnlyWhileNotActedOnAndOnline) {
  // Member pointers let one loop drive both prompts. The type of setDone picks the overload that
  // takes an int, the one that stores the flag, over the one that reads it.
  struct Prompt {
    const char* name;
    void (AdScript::*show)();
    Ref<SceneObject> AdScript::*popup;
    void (*setDone)(int);
  };
  const Prompt prompts[] = {
      {"rate", &AdScript::ShowRatePopup, &AdScript::ratePopup, &GameEnumsData::isRadeDone},
      {"share", &AdScript::ShowSharePopup, &AdScript::sharePopup, &GameEnumsData::isShareDone},
  };
  struct Case {
    int done;
    NetworkReachability reachability;
    bool opens;
  };
  // Either connection opens a prompt that is not done; a done flag or a missing connection is
  // enough on its own to keep it shut.
  const Case cases[] = {
      {0, NetworkReachability::ReachableViaLocalAreaNetwork, true},
      {0, NetworkReachability::ReachableViaCarrierDataNetwork, true},
      {1, NetworkReachability::ReachableViaLocalAreaNetwork, false},
      {0, NetworkReachability::NotReachable, false},
  };
  for (const Prompt& prompt : prompts) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(prompt.name) + " prompt, done " + std::to_string(c.done) + ", reachability " +
                   std::to_string(static_cast<int>(c.reachability)));
      // Written in each case, because the flag is stored and would otherwise carry over from the
      // case before.
      prompt.setDone(c.done);
      Device::SetInternetReachability(c.reachability);
      std::invoke(prompt.show, *ads);
      RunFrames(1);
      EXPECT_EQ(Shown(std::invoke(prompt.popup, *ads)), c.opens);
      // Without this a prompt opened by one case would still be showing in the next and hide a
      // wrong refusal.
      ads->CloseAllPopUps();
    }
  }
}

TEST_F(PromptOpeningTest, ALevelListedForBothPromptsOpensBothOneSecondAfterItsWin) {
  // Both lists name level 1, the level raced below, so one win has to trigger both prompts.
  reader->RateData = {1.0f};
  reader->ShareData = {1.0f};
  OpenRace(AnimalType::forestAnimals, 1, 1);
  Script("autoplay on\nawait result 200");
  ASSERT_EQ(Race()["result"]["title"], "You Won") << "expected the bot to win level 1";
  // 0.9 s and then 0.2 s more put the two checks on either side of the 1 s delay, with a margin of
  // 0.1 s each way.
  RunSeconds(0.9);
  EXPECT_FALSE(Shown(ads->ratePopup) || Shown(ads->sharePopup)) << "expected no prompt before 1 s";
  RunSeconds(0.2);
  EXPECT_TRUE(Shown(ads->ratePopup)) << "expected the rate prompt 1 s after the level-complete page";
  EXPECT_TRUE(Shown(ads->sharePopup)) << "expected the share prompt 1 s after the level-complete page";
  // A later sibling is drawn over an earlier one, so the higher index means the share prompt
  // covers the rate prompt.
  EXPECT_GT(ads->sharePopup->SiblingIndex(), ads->ratePopup->SiblingIndex()) << "expected the share prompt on top";
}

}  // namespace
