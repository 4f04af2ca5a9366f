// The hold-to-run control: fingers, the mouse and the race key hold it together, and the race
// controller hears only the changes between held and let go.
#include "race/RaceControllerFixture.h"

#include "platform/input/InputQueue.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "race/RaceControl.h"

#include <gtest/gtest.h>

namespace {

// Drives the control with queued input and checks both ends: `Held()` on the control and `tapped`
// on the race controller. `SetUp` hangs the control on the fixture's canvas and runs the race past
// its build, so a test begins with an enabled control and a halted animal. Events wait in the
// queue until a frame runs, which is why the tests push first, run a frame and then look.
class RaceControlTest : public RaceControllerFixture {
protected:
  // The race is built, the animal placed and the canvas with the control shown.
  void SetUp() override {
    RaceControllerFixture::SetUp();
    // `BuildRace` creates `canvas`, so it has to run before the control is hung on it, and
    // `StartRace` comes after both so that the race build finds the finished scene.
    BuildRace();
    UiSystem::Of(engine);
    canvas->AddComponent<Canvas>();
    SceneObject* area = engine.CreateObject("RaceControl", canvas);
    area->AddComponent<Image>()->color.a = 0.0f;
    control = area->AddComponent<RaceControl>();
    StartRace();
    RunToSecondsAfterBuild(0.6);
    ASSERT_TRUE(control->IsActiveAndEnabled()) << "expected the control shown 0.5 s into the race";
    ASSERT_FALSE(game->tapped) << "expected the animal halted after its placement";
  }

  void Finger(int id, PointerPhase phase) { InputQueue::Of(engine).PushPointer(phase, id, {640.0f, 300.0f}); }
  void Key(bool down) { InputQueue::Of(engine).PushKey(InputKey::RaceControl, down); }

  RaceControl* control = nullptr;
};

TEST_F(RaceControlTest, RunsWhileAnythingHoldsAndHaltsWhenTheLastLetsGo) {
  // `finger` 0 is the race key.
  struct Step {
    const char* what;
    int finger;
    bool down;
    bool running;
  };
  // The steps build on each other: what one leaves held is still held in the next. After the
  // fourth, finger 2 and the key hold; the fifth takes the finger away and the sixth the key, so
  // only then does `tapped` fall.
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
    EXPECT_EQ(game->tapped, step.running) << "after " << step.what << ": expected tapped " << step.running
                                          << ", got " << game->tapped;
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

}  // namespace
