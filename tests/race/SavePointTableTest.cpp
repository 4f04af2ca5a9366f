// The player's and the opponent's save-point tables are separate components, each its own instance.
#include "race/CheckPointsHandler.h"
#include "race/CheckPointsHandler_AI.h"

#include "support/EngineFixture.h"

namespace {

// Puts one handler on each of two path objects and checks them at two moments. Straight after
// `AddComponent` the static `instance` of either class already points to its own component; after
// one frame each handler holds the `PathContainer` of the object it sits on.
class SavePointTableTest : public EngineFixture {};

TEST_F(SavePointTableTest, EachHandlerPublishesItselfAndTakesThePathOfItsOwnObject) {
  SceneObject* playerPath = engine.CreateObject("PlayerPath");
  auto* playerContainer = playerPath->AddComponent<PathContainer>();
  SceneObject* aiPath = engine.CreateObject("AiPath");
  auto* aiContainer = aiPath->AddComponent<PathContainer>();
  auto* player = playerPath->AddComponent<CheckPointsHandler>();
  auto* opponent = aiPath->AddComponent<CheckPointsHandler_AI>();
  EXPECT_EQ(CheckPointsHandler::instance.Get(), player);
  EXPECT_EQ(CheckPointsHandler_AI::instance.Get(), opponent);

  RunFrames(1);
  EXPECT_EQ(player->pathmanager.Get(), playerContainer);
  EXPECT_EQ(opponent->pathmanager.Get(), aiContainer);
}

}  // namespace
