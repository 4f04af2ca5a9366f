// Brake lights: shown while the player's animal is halted, hidden while it moves.
#include "race/LightsNew.h"

#include "support/EngineFixture.h"

#include "platform/render/MeshRenderer.h"
#include "race/GameController.h"

namespace {

// Three hidden lights under an animal, with the race flag set by hand. Tests either run frames,
// letting the component follow the flag, or call its switches directly.
class LightsNewTest : public EngineFixture {
protected:
  void SetUp() override {
    // The race controller stays inactive: only its flag is read here.
    race = engine.CreateObject("GameController", nullptr, false)->AddComponent<GameController>();
    // Assigned here because the controller's object is never activated in these tests.
    GameController::instance = race;
    SceneObject* animal = engine.CreateObject("Animal", nullptr, false);
    lights = animal->AddComponent<LightsNew>();
    for (const char* name : {"Left", "Right", "Top"}) {
      // Each light starts inactive, so the tests begin with all three hidden.
      auto* light = engine.CreateObject(name, animal, false)->AddComponent<MeshRenderer>();
      light->mesh = PrimitiveMesh::Plane;
      light->material.emission = {1, 0, 0};
      lights->brakeImgs.emplace_back(light);
    }
    animal->SetActive(true);
  }

  // Reads the light's own switch, whatever the state of its parent.
  bool Shown(std::size_t index) const { return lights->brakeImgs[index]->Object().ActiveSelf(); }

  GameController* race = nullptr;
  LightsNew* lights = nullptr;
};

TEST_F(LightsNewTest, LightsShowWhileHaltedAndHideWhileMoving) {
  race->canMoveAnimal = false;
  RunFrames(2);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Shown(i)) << "expected light " << i << " on while halted";
  race->canMoveAnimal = true;
  RunFrames(1);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Shown(i)) << "expected light " << i << " off while moving";
}

// Switching on is decided by the first two lights and switching off by the first, so a mixed state
// blocks both. With only the second light showing, neither call changes anything; once all are
// hidden, switching on works for all three.
TEST_F(LightsNewTest, LightsAreSwitchedAsAGroupOnlyWhenNeitherOfTheFirstTwoIsAlreadyThere) {
  lights->brakeImgs[1]->Object().SetActive(true);
  lights->BrakeLightsOn();
  EXPECT_FALSE(Shown(0)) << "expected nothing switched on while the second light already shows";
  EXPECT_FALSE(Shown(2));
  lights->BrakeLightsOff();
  EXPECT_TRUE(Shown(1)) << "expected nothing switched off while the first light is already off";

  lights->brakeImgs[1]->Object().SetActive(false);
  lights->BrakeLightsOn();
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Shown(i)) << "expected light " << i << " switched on";
}

TEST_F(LightsNewTest, WithoutARaceControllerTheLightsAreLeftAsTheyAre) {
  // With no controller there is no flag to follow, so the lights must stay hidden as SetUp left
  // them.
  GameController::instance = nullptr;
  RunFrames(2);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Shown(i));
}

}  // namespace
