// The ad networks' clock: steps in time order, and steps asked for during a run wait for the next.
#include "platform/ads/AdTimeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Asks an AdTimeline for steps, moves its clock and runs what is due. MoveTo only sets the time;
// RunDue does the running, so a step waits for both. Delays count from the clock's time at the
// call to After.
TEST(AdTimelineTest, StepsRunWhenDueEarliestFirstAndEqualTimesInTheOrderAsked) {
  AdTimeline timeline(0);
  std::vector<std::string> ran;
  timeline.After(2, [&ran] { ran.push_back("b at 2"); });
  timeline.After(1, [&ran] { ran.push_back("a at 1"); });
  timeline.After(2, [&ran] { ran.push_back("c at 2"); });
  // At 1.5 only the step at 1 is due; the two at 2 stay queued and later keep the order they were
  // asked in.
  timeline.MoveTo(SecondsToTicks(1.5));
  timeline.RunDue();
  EXPECT_EQ(ran, std::vector<std::string>{"a at 1"});
  timeline.MoveTo(SecondsToTicks(2));
  timeline.RunDue();
  EXPECT_EQ(ran, (std::vector<std::string>{"a at 1", "b at 2", "c at 2"}));
}

TEST(AdTimelineTest, AStepAskedForDuringARunWaitsForTheNextEvenWhenDue) {
  AdTimeline timeline(SecondsToTicks(5));
  std::vector<std::string> ran;
  // The inner step is due at once, yet it waits for the next RunDue. Without that, a step that
  // keeps asking for another with no delay would never let the run end.
  timeline.After(0, [&] {
    ran.push_back("first");
    timeline.After(0, [&ran] { ran.push_back("second"); });
  });
  timeline.RunDue();
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  timeline.RunDue();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST(AdTimelineTest, TheClockNeverRunsBackwards) {
  AdTimeline timeline(SecondsToTicks(3));
  // Moving from 3 back to 1 is ignored, and the clock stays at 3.
  timeline.MoveTo(SecondsToTicks(1));
  EXPECT_EQ(timeline.NowSeconds(), 3.0);
}

}  // namespace
