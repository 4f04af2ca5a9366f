// The showroom's turntable: a slow turn of the animal on show, starting again from the rest turn
// whenever another animal is shown.
#include "menu/ShowroomTurntable.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class ShowroomTurntableTest : public EngineFixture {
protected:
  void SetUp() override {
    table = engine.CreateObject("Animals");
    first = engine.CreateObject("DEER", table);
    // Created inactive, so a single animal is on show until the test swaps them.
    second = engine.CreateObject("RABBIT", table, false);
    turntable = table->AddComponent<ShowroomTurntable>();
    turntable->degreesPerSecond = 20.0f;
  }
  float Turn() const { return table->LocalEulerAngles().y; }

  SceneObject* table = nullptr;
  SceneObject* first = nullptr;
  SceneObject* second = nullptr;
  ShowroomTurntable* turntable = nullptr;
};

// The swap must bring the turn from about 40 degrees back to 0 within a single frame.
TEST_F(ShowroomTurntableTest, TurnsSlowlyAndStartsAgainForEachAnimalShown) {
  RunSeconds(2.0);
  EXPECT_NEAR(Turn(), 40.0f, 0.5f) << "expected 2 s at 20 degrees a second";

  first->SetActive(false);
  second->SetActive(true);
  RunFrames(1);
  EXPECT_NEAR(Turn(), 0.0f, 1e-3f) << "expected the next animal shown from the rest turn";
  RunSeconds(1.0);
  EXPECT_NEAR(Turn(), 20.0f, 0.5f);

  // 18 s at 20 degrees a second is 360 degrees, so the angle reads 20 again; a restart without a
  // change of animal would show here as a different angle.
  RunSeconds(18.0);
  EXPECT_NEAR(Turn(), 20.0f, 0.5f) << "expected a whole turn in 18 s, round to where it was";
}

}  // namespace
