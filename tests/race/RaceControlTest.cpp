// The hold-to-run control: fingers, the mouse and the race key hold it together, and the race
// controller hears only the changes between held and let go.
#include "race/RaceControllerFixture.h"

#include "platform/input/InputQueue.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "race/RaceControl.h"
#include "race/RacePause.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// The race built with the canvas, the control and the pause page, not yet started.
class RaceControlFixture : public RaceControllerFixture {
protected:
  void SetUp() override {
    RaceControllerFixture::SetUp();
    BuildRace();
    UiSystem::Of(engine);
    canvas->AddComponent<Canvas>();
    SceneObject* area = engine.CreateObject("RaceControl", canvas);
    area->AddComponent<Image>()->color.a = 0.0f;
    control = area->AddComponent<RaceControl>();
    pausePage = engine.CreateObject("PausePage", canvas, false);
    pause = pausePage->AddComponent<RacePause>();
  }

  void Finger(int id, PointerPhase phase) { InputQueue::Of(engine).PushPointer(phase, id, {640.0f, 300.0f}); }
  void Key(bool down) { InputQueue::Of(engine).PushKey(InputKey::RaceControl, down); }

  RaceControl* control = nullptr;
  SceneObject* pausePage = nullptr;
  RacePause* pause = nullptr;
};

class RaceControlTest : public RaceControlFixture {
protected:
  // The race is built, the animal placed and the canvas with the control shown.
  void SetUp() override {
    RaceControlFixture::SetUp();
    StartRace();
    RunToSecondsAfterBuild(0.6);
    ASSERT_TRUE(control->IsActiveAndEnabled()) << "expected the control shown 0.5 s into the race";
    ASSERT_FALSE(game->tapped) << "expected the animal halted after its placement";
  }
};

TEST_F(RaceControlTest, RunsWhileAnythingHoldsAndHaltsWhenTheLastLetsGo) {
  // `finger` 0 is the race key.
  struct Step {
    const char* what;
    int finger;
    bool down;
    bool running;
  };
  const Step steps[] = {
      {"a finger down", 1, true, true},
      {"a second finger down", 2, true, true},
      {"the first finger up, the second holding", 1, false, true},
      {"the race key down as well", 0, true, true},
      {"the second finger up, the key holding", 2, false, true},
      {"the key up, nothing holding", 0, false, false},
      {"the key alone", 0, true, true},
      {"the key let go", 0, false, false},
  };
  for (const Step& step : steps) {
    if (step.finger == 0)
      Key(step.down);
    else
      Finger(step.finger, step.down ? PointerPhase::Down : PointerPhase::Up);
    RunFrames(1);
    EXPECT_EQ(game->tapped, step.running)
        << "after " << step.what << ": expected tapped " << step.running << ", got " << game->tapped;
    EXPECT_EQ(control->Held(), step.running) << "after " << step.what;
  }
}

TEST_F(RaceControlTest, AHoldOverTheCountdownStartsTheAnimalRightAfterIt) {
  Key(true);
  RunFrames(1);
  const glm::vec3 standing = game->currentAnimal->Position();
  RunToSecondsAfterBuild(4.4);
  EXPECT_TRUE(game->countDowninProgress) << "expected the countdown still running at 4.4 s";
  EXPECT_EQ(game->currentAnimal->Position(), standing) << "expected the animal standing during the countdown";
  // The key went down once, before the countdown ended, and is not pushed again, so the start has
  // to come from the lasting hold. At the fixture's 20 units a second, half a second gives about
  // 10 units, well over the 5 asked for.
  RunToSecondsAfterBuild(5.0);
  EXPECT_GT(game->currentAnimal->Position().z, standing.z + 5.0f)
      << "expected the animal running half a second after the countdown";
}

TEST_F(RaceControlTest, AHiddenControlForgetsItsFingersAndTakesAHeldKeyAsANewPress) {
  Finger(1, PointerPhase::Down);
  RunFrames(1);
  canvas->SetActive(false);
  EXPECT_FALSE(control->Held()) << "expected a hidden control let go";
  Key(true);
  RunFrames(1);
  EXPECT_FALSE(control->Held()) << "expected a hidden control to ignore the key";
  // No new key event is pushed here; the key went down while the control was hidden and is simply
  // still down.
  canvas->SetActive(true);
  RunFrames(1);
  EXPECT_TRUE(control->Held()) << "expected the held key to press the control shown again";
}

TEST_F(RaceControlTest, APausedRaceIgnoresTheControlAndTakesAHoldStillDownAtContinueAsAPress) {
  RunToSecondsAfterBuild(5.0);
  pausePage->SetActive(true);
  Key(true);
  RunFrames(3);
  EXPECT_FALSE(game->tapped) << "expected the control ignored while the pause page is up";
  EXPECT_FALSE(control->Held());
  pause->Continue();
  RunFrames(1);
  EXPECT_TRUE(game->tapped) << "expected the key still down at Continue to run the animal";
  const glm::vec3 running = game->currentAnimal->Position();
  RunFrames(10);
  EXPECT_GT(game->currentAnimal->Position().z, running.z + 2.0f) << "expected the animal running after Continue";

  // Running into the pause and let go there: Continue halts it.
  pausePage->SetActive(true);
  Key(false);
  RunFrames(3);
  EXPECT_TRUE(game->tapped) << "expected a release while paused not to reach the race";
  pause->Continue();
  RunFrames(1);
  EXPECT_FALSE(game->tapped) << "expected the key let go while paused to halt the animal at Continue";
}

// Frames of uneven length, as a first launch that compiles its shaders has them: wherever the
// placement's own halt lands among them, a hold made before it and kept runs the animal at "GO".
struct UnevenStart {
  const char* what;
  std::vector<double> before;  // frame lengths before the press, seconds
  std::vector<double> after;   // frame lengths after it, then steady frames

  friend void PrintTo(const UnevenStart& start, std::ostream* out) { *out << start.what; }
};

class HoldFromTheStart : public RaceControlFixture, public ::testing::WithParamInterface<UnevenStart> {};

TEST_P(HoldFromTheStart, RunsTheAnimalAtGo) {
  StartRace();
  for (const double seconds : GetParam().before) engine.RunFrame(SecondsToTicks(seconds));
  Key(true);
  for (const double seconds : GetParam().after) engine.RunFrame(SecondsToTicks(seconds));
  RunToSecondsAfterBuild(4.4);
  ASSERT_TRUE(game->countDowninProgress) << "expected the countdown still running at 4.4 s";
  const glm::vec3 standing = game->currentAnimal->Position();
  RunToSecondsAfterBuild(5.0);
  EXPECT_TRUE(game->tapped) << "expected the hold to run the animal after GO (" << GetParam().what << ")";
  EXPECT_GT(game->currentAnimal->Position().z, standing.z + 5.0f)
      << "expected the animal running half a second after GO (" << GetParam().what << ")";
}

INSTANTIATE_TEST_SUITE_P(
    RaceControlTest, HoldFromTheStart,
    ::testing::Values(
        UnevenStart{"a slow first frame, the press landing with the placement's halt", {0.35}, {0.1, 0.2}},
        UnevenStart{"a press before the placement", {}, {0.05, 0.3, 0.2}},
        UnevenStart{"steady frames, the press between the placement's move and halt", {0.1, 0.1}, {}},
        UnevenStart{"a stutter of long and short frames", {0.5}, {0.01, 0.7, 0.02, 1.1}},
        UnevenStart{"a press during the countdown", {0.6, 0.4}, {}}));

}  // namespace
