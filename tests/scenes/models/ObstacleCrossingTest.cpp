// Every obstacle of every shipped level can be crossed: the player has a usable window in each lane,
// the opponent, halting on its probe, goes through once the way is clear, and the windows shrink as
// the levels go on.
#include "scenes/ObstacleCrossing.h"

#include "scenes/ShippedLevels.h"

#include "platform/object/Engine.h"
#include "scenes/content/RecipeNames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Narrower than this, a player at 20 units/s has too little time to react and cross.
constexpr float kUsableWindowSeconds = 0.6f;
// An opponent that happens to arrive just as a part comes in is hit; the race brings it back at its
// save point. More often than this, the obstacle hides its coming from the probe.
constexpr int kMostArrivalHits = 2;

// Measured once per process, for the per-level tests and the comparison across levels alike.
const std::vector<CrossingResult>& CrossingsOf(int levelNumber) {
  static std::map<int, std::vector<CrossingResult>> measured;
  auto found = measured.find(levelNumber);
  if (found == measured.end()) {
    Engine engine;
    ObstacleCrossing crossing(engine, ShippedLevels()->Level(levelNumber), levelNumber);
    found = measured.emplace(levelNumber, crossing.Run()).first;
  }
  return found->second;
}

float MeanWindow(int levelNumber) {
  float sum = 0.0f;
  int count = 0;
  for (const CrossingResult& result : CrossingsOf(levelNumber)) {
    sum += result.left.windowSeconds + result.right.windowSeconds;
    count += 2;
  }
  return sum / static_cast<float>(count);
}

std::string Named(int levelNumber, const CrossingResult& result) {
  return "level " + std::to_string(levelNumber) + ", obstacle " + std::to_string(result.number) + " (" +
         std::string(RecipeNames::Name(result.kind)) + ")";
}

class CrossedLevel : public ::testing::TestWithParam<int> {
protected:
  void SetUp() override { ASSERT_NE(ShippedLevels(), nullptr) << "expected the shipped levels to load"; }
};

TEST_P(CrossedLevel, PlayerHasAUsableWindowInBothLanes) {
  for (const CrossingResult& result : CrossingsOf(GetParam())) {
    EXPECT_GE(result.left.windowSeconds, kUsableWindowSeconds)
        << "expected a window of at least " << kUsableWindowSeconds << " s on the left lane of "
        << Named(GetParam(), result) << ", got " << result.left.windowSeconds;
    EXPECT_GE(result.right.windowSeconds, kUsableWindowSeconds)
        << "expected a window of at least " << kUsableWindowSeconds << " s on the right lane of "
        << Named(GetParam(), result) << ", got " << result.right.windowSeconds;
    EXPECT_LT(result.left.safeShare, 1.0f) << "expected " << Named(GetParam(), result) << " to be in the way at times";
  }
}

TEST_P(CrossedLevel, OpponentHaltsForEachObstacleAndGoesThroughWhenItIsClear) {
  for (const CrossingResult& result : CrossingsOf(GetParam())) {
    const OpponentCrossings& runs = result.opponent;
    EXPECT_GE(runs.waited, 1) << "expected the probe to halt the opponent before " << Named(GetParam(), result);
    EXPECT_EQ(runs.hitAfterWaiting, 0) << "expected an opponent that waited before " << Named(GetParam(), result)
                                       << " to go through untouched, got " << runs.hitAfterWaiting << " of "
                                       << runs.waited << " hit";
    EXPECT_EQ(runs.stuck, 0) << "expected the opponent to get past " << Named(GetParam(), result) << ", got "
                             << runs.stuck << " of " << runs.runs << " runs still waiting";
    EXPECT_LE(runs.hitWithoutWaiting, kMostArrivalHits)
        << "expected at most " << kMostArrivalHits << " of " << runs.runs << " arrivals hit at "
        << Named(GetParam(), result) << ", got " << runs.hitWithoutWaiting;
  }
}

INSTANTIATE_TEST_SUITE_P(ObstacleCrossingTest, CrossedLevel, ::testing::Range(1, 21),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

TEST(ObstacleCrossingTest, LaterLevelsHaveMoreObstaclesAndShorterWindows) {
  ASSERT_NE(ShippedLevels(), nullptr);
  for (int level = 2; level <= 20; ++level)
    EXPECT_GE(CrossingsOf(level).size(), CrossingsOf(level - 1).size())
        << "expected level " << level << " to have at least as many obstacles as the one before";
  EXPECT_GE(CrossingsOf(20).size(), 3 * CrossingsOf(1).size()) << "expected the last level far busier than the first";
  // Kinds differ in how long they leave the way clear, so levels are compared five at a time.
  float previous = 1e9f;
  for (int first = 1; first <= 16; first += 5) {
    float band = 0.0f;
    for (int level = first; level < first + 5; ++level) band += MeanWindow(level) / 5.0f;
    EXPECT_LT(band, previous) << "expected the windows of levels " << first << " to " << first + 4
                              << " shorter than those before, got " << band << " s against " << previous << " s";
    previous = band;
  }
  EXPECT_LT(MeanWindow(20), 0.6f * MeanWindow(1)) << "expected level 20's windows well short of level 1's";
}

}  // namespace
