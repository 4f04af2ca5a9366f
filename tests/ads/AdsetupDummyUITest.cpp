/*
 * Runs the page switcher of the ad set-up screen against the mediator and checks the progression
 * events and which page stays open.
 */
#include "ads/AdsetupDummyUI.h"
#include "ads/MediatorFixture.h"

#include <gtest/gtest.h>

namespace {

class AdsetupDummyUITest : public MediatorFixture {};

// Completing raises the level number after the first report: two completes give 1 and 2, and the
// fail page reports 2 again because it does not count.
TEST_F(AdsetupDummyUITest, PagesReportTheirEventsAndLevelCompleteCountsUpFirst) {
  auto* page = engine.CreateObject("AdsetupDummyUI")->AddComponent<AdsetupDummyUI>();
  page->menu = engine.CreateObject("menu");
  page->levelcomplete = engine.CreateObject("levelcomplete", nullptr, false);
  Analytics::Install(nullptr);
  page->ShowLevelCompletePage();
  page->ShowLevelCompletePage();
  page->ShowLevelFailPage();
  std::vector<std::string> events;
  for (const ProgressionEvent& event : Analytics::Events()) events.push_back(event.ToString());
  EXPECT_EQ(events, (std::vector<std::string>{"Complete:My_LevelComplete1", "Complete:My_LevelComplete2",
                                              "Fail:My_LevelFail2"}));
  EXPECT_FALSE(page->menu->ActiveSelf()) << "expected the other pages closed";
  EXPECT_FALSE(page->levelcomplete->ActiveSelf()) << "expected the fail page to close the complete page";
}

}  // namespace
