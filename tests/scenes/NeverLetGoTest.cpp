// Timing is the skill from the first level: a player who presses once and never lets go crashes on
// the shipped levels, whenever in the countdown or the first ten seconds of the race they press.
#include "scenes/InGameSceneFixture.h"

#include "scenes/balance/BalanceRace.h"

#include <gtest/gtest.h>

namespace {

class NeverLetGoTest : public InGameSceneFixture {};

// From the countdown's start; "GO" lets the animals go 4.5 s in.
constexpr double kLastPress = 14.5;
constexpr double kPressStep = 0.25;

TEST_F(NeverLetGoTest, APressHeldForEverCrashesOnTheFirstAndTheLastLevelWheneverItComes) {
  for (const int level : {1, 20}) {
    for (double pressAt = 0.0; pressAt <= kLastPress + 1e-9; pressAt += kPressStep) {
      const BalanceRaceSetup setup{AnimalType::forestAnimals, 1, level, kSeed};
      const BalanceRaceOutcome outcome = PlayBalanceRace(Content(), setup, BalanceDriver::NeverRelease(pressAt));
      EXPECT_EQ(outcome.result, BalanceRaceOutcome::Result::crashed)
          << "expected a press at " << pressAt << " s held for ever to crash on level " << level << ", got "
          << BalanceResultName(outcome.result);
    }
  }
}

}  // namespace
