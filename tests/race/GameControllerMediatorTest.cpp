// The race controller and the ad mediator: a race reports itself when its controller is created.
#include "ads/MediatorFixture.h"

#include "core/Selection.h"
#include "support/RunState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GameControllerMediatorTest : public MediatorFixture {
protected:
  void TearDown() override {
    MediatorFixture::TearDown();
    ResetRunState();
  }
};

TEST_F(GameControllerMediatorTest, CreationReportsTheRaceWithTheChosenLevel) {
  Selection::levelNumber = 7;
  SceneObject* object = engine.CreateObject("GameController", nullptr, false);
  object->AddComponent<GameController>();
  Analytics::Install(nullptr);

  object->SetActive(true);
  // Only the creation is under test: the race build of the next frame never runs.
  engine.Destroy(object);
  ASSERT_EQ(Analytics::Events().size(), 1u) << "expected one event at the creation";
  EXPECT_EQ(Analytics::Events().front().ToString(), "Start:My_InGame7");
}

}  // namespace
