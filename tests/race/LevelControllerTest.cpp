/*
 * Checks how a level registers itself, draws its opponent's speed and pauses that opponent at
 * random. Levels are made inactive, given their settings and then activated, because activation
 * reads the settings. The pause tests sample the level frame by frame, while the range tests call
 * the drawing methods directly.
 */
#include "race/LevelController.h"

#include "platform/os/Random.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {
// A fixed seed makes the random draws the same on every run.
constexpr std::uint32_t kSeed = 77;
}  // namespace

class LevelControllerTest : public EngineFixture {
protected:
  void SetUp() override { Random::Seed(kSeed); }

  // Inactive until `Activate`, as the level objects of the race scene are.
  LevelController* MakeLevel() {
    // Replaces the stored object, so Activate acts on the level made last.
    object = engine.CreateObject("Level", nullptr, false);
    return object->AddComponent<LevelController>();
  }
  void Activate() { object->SetActive(true); }

  // One observed pause. `to` stays at -1 until the end of the pause is seen, so the last entry may
  // still be open when the watch stops.
  struct Pause {
    double from;
    double to;
    int drawnStop;
    int drawnLength;
  };
  // The random pauses over `seconds`, with the values drawn for each.
  std::vector<Pause> WatchPauses(LevelController* level, double seconds) {
    std::vector<Pause> pauses;
    bool stopped = level->stopAi;
    const double start = engine.Time().Now();
    while (engine.Time().Now() < start + seconds) {
      // Read before the frame runs, so a new draw in that frame cannot hide the wait that led to
      // the pause. The length is read after it.
      const int drawnStop = level->randomSecStop;
      RunFrames(1);
      if (level->stopAi && !stopped) pauses.push_back({engine.Time().Now(), -1.0, drawnStop, level->randomSecStart});
      if (!level->stopAi && stopped) pauses.back().to = engine.Time().Now();
      stopped = level->stopAi;
    }
    return pauses;
  }

  SceneObject* object = nullptr;
};

TEST_F(LevelControllerTest, ActivationRegistersTheLevel) {
  LevelController* level = MakeLevel();
  EXPECT_NE(LevelController::instance.Get(), level) << "expected an inactive level not registered";
  Activate();
  EXPECT_EQ(LevelController::instance.Get(), level);
}

TEST_F(LevelControllerTest, RandomPausesComeFiveToFourteenSecondsApartAndLastOneToThree) {
  LevelController* level = MakeLevel();
  level->randomAiStop = true;
  Activate();
  const double activated = engine.Time().Now();

  const std::vector<Pause> pauses = WatchPauses(level, 300.0);
  // A cycle takes at most 14 + 3 = 17 s, so 300 s hold at least 17 pauses.
  ASSERT_GE(pauses.size(), 15u) << "expected the cycle to repeat for the whole race";
  EXPECT_GE(pauses[0].from - activated, 5.0 - 1e-9) << "expected the first pause after the countdown";
  double cycleStart = activated;
  // Leaves out the last pause, whose end may not have been seen.
  for (std::size_t i = 0; i + 1 < pauses.size(); ++i) {
    const Pause& pause = pauses[i];
    EXPECT_GE(pause.drawnStop, 5);
    EXPECT_LE(pause.drawnStop, 14);
    EXPECT_GE(pause.drawnLength, 1);
    EXPECT_LE(pause.drawnLength, 3);
    EXPECT_NEAR(pause.from - cycleStart, pause.drawnStop, 1e-9)
        << "pause " << i << ": expected it after the drawn wait";
    EXPECT_NEAR(pause.to - pause.from, pause.drawnLength, 1e-9) << "pause " << i << ": expected the drawn length";
    // The next wait counts from the end of this pause, not from its start.
    cycleStart = pause.to;
  }
}

TEST_F(LevelControllerTest, DrawsCoverTheirWholeRanges) {
  LevelController* level = MakeLevel();
  Activate();
  std::set<int> stops;
  std::set<int> lengths;
  // 400 draws make missing one of the ten waits practically impossible, and both ends of each
  // range must turn up.
  for (int i = 0; i < 400; ++i) {
    level->RandomlyStop();
    level->StopAiCar();
    stops.insert(level->randomSecStop);
    lengths.insert(level->randomSecStart);
  }
  EXPECT_EQ(stops, (std::set<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(lengths, (std::set<int>{1, 2, 3}));
}

TEST_F(LevelControllerTest, NoPausesWithRandomStopOff) {
  LevelController* level = MakeLevel();
  Activate();
  EXPECT_TRUE(WatchPauses(level, 60.0).empty()) << "expected no random pause";
  // Zero shows that no wait was even drawn.
  EXPECT_EQ(level->randomSecStop, 0);
}

TEST_F(LevelControllerTest, OpponentSpeedIsDrawnOnlyWhenAsked) {
  std::set<float> drawn;
  for (int run = 0; run < 60; ++run) {
    LevelController* level = MakeLevel();
    level->randomAiSpeed = true;
    Activate();
    drawn.insert(level->aiSpeed);
  }
  EXPECT_EQ(drawn, (std::set<float>{18.0f, 19.0f, 20.0f}));

  LevelController* fixed = MakeLevel();
  // 23 lies outside the drawn 18 to 20, so an unwanted draw could not go unnoticed.
  fixed->aiSpeed = 23.0f;
  Activate();
  EXPECT_EQ(fixed->aiSpeed, 23.0f) << "expected the level's own speed with randomAiSpeed off";
}
