// The end of a path decides the race once: the animal whose path ends first wins, whatever the other
// does afterwards or in the same frame.
#include "race/FollowerFixture.h"

namespace {

// Lets the player's and the opponent's followers run to the ends of their paths and checks who is
// declared the winner, which clips play, where the camera goes and when the result page opens.
// SetUp makes the race controller, a closed result page and the cameras; MakeRace then adds the
// two animals, and has to come before a test asks for their followers. Both run at 10 units per
// second, so the path lengths alone set the order of arrival. The outcome lives in two static
// flags of the follower class, which the first end sets and a later one must leave alone.
class SplineMoveRaceTest : public FollowerFixture {
protected:
  void SetUp() override {
    game = MakeRaceController();
    game->resultPage = engine.CreateObject("ResultPage", nullptr, false);
    cameras = engine.CreateObject("CameraViews")->AddComponent<ChangeCameras>();
    // The tests read only its camMode, which the end of the race sets on the disabled component
    // too.
    cameras->SetEnabled(false);
  }

  // Both animals on straight paths of the given lengths, both at 10 units per second; runs until each
  // follower has found the race's animals.
  void MakeRace(float playerLength, float opponentLength) {
    player = MakeAnimal<AnimalController>("Player", MakePath("PlayerPath", {{0, 0, 0}, {0, 0, playerLength}}));
    opponent = MakeAnimal<AiController>("Opponent", MakePath("AiPath", {{5, 0, 0}, {5, 0, opponentLength}}));
    FollowerOf(opponent)->isAiPath = true;
    FollowerOf(opponent)->isPlayerPath = false;
    // The controller has to know both animals before the wait below, as the followers find them
    // through the race.
    game->currentAnimal = &player->Object();
    game->currentAnimal_AI = &opponent->Object();
    RunSeconds(1.1);
  }

  bool ResultPageOpen() const { return game->resultPage->ActiveSelf(); }

  GameController* game = nullptr;
  ChangeCameras* cameras = nullptr;
  // Null until MakeRace has run, and so is the opponent.
  AnimalController* player = nullptr;
  AiController* opponent = nullptr;
};

// Which path's movement the facility advances first in the frame both end in.
class SplineMoveSameFrameTest : public SplineMoveRaceTest, public ::testing::WithParamInterface<bool> {};

// Equal paths of 20 units end together after 2 s, so the order of the two StartMove calls is all
// that can separate the animals. The one started first has to win in both variants.
TEST_P(SplineMoveSameFrameTest, BothPathsEndingInOneFrameDecideOnce) {
  const bool playerFirst = GetParam();
  MakeRace(20.0f, 20.0f);
  // The cast gives both branches the common type Component*; the two controller types alone would
  // not combine in one expression.
  splineMove* first = FollowerOf(playerFirst ? static_cast<Component*>(player) : opponent);
  splineMove* second = FollowerOf(playerFirst ? static_cast<Component*>(opponent) : player);
  first->StartMove();
  second->StartMove();
  // Set so that a change shows: a winning opponent clears it.
  opponent->tapped = true;

  int frames = 0;
  // The limit ends the test should a path not finish. The check inside makes sure that no frame
  // has one path ended and the other not, without which the test would prove nothing about a tie.
  while (!first->tween.IsComplete() && frames++ < 300) {
    RunFrames(1);
    ASSERT_EQ(first->tween.IsComplete(), second->tween.IsComplete()) << "expected both paths to end in one frame";
  }
  ASSERT_TRUE(second->tween.IsComplete()) << "expected both paths to have ended";

  EXPECT_EQ(splineMove::playerWin, playerFirst)
      << "expected playerWin " << playerFirst << ", got " << splineMove::playerWin;
  EXPECT_EQ(splineMove::aiWin, !playerFirst) << "expected aiWin " << !playerFirst << ", got " << splineMove::aiWin;
  EXPECT_EQ(game->isLevelComplete, playerFirst);
  if (playerFirst) {
    EXPECT_TRUE(ClipPlaying(player, AnimalClip::win)) << "expected the player's win clip";
    EXPECT_TRUE(ClipPlaying(opponent, AnimalClip::idle)) << "expected the late opponent's idle clip";
    EXPECT_EQ(cameras->camMode, ChangeCameras::CameraMode::finish);
  } else {
    EXPECT_TRUE(ClipPlaying(opponent, AnimalClip::win)) << "expected the opponent's win clip";
    EXPECT_TRUE(ClipPlaying(player, AnimalClip::fail)) << "expected the player's fail clip";
    EXPECT_FALSE(opponent->tapped) << "expected the winning opponent to stop running";
    EXPECT_EQ(cameras->camMode, ChangeCameras::CameraMode::defaultView);
  }
  // One result page, at the winner's delay only: 2 s after a player win, 1 s after an opponent win.
  RunSeconds(1.5);
  // After a player win this also shows that the late opponent ordered no page of its own, since
  // that one would have opened after 1 s.
  EXPECT_EQ(ResultPageOpen(), !playerFirst)
      << "expected the result page " << (playerFirst ? "closed" : "open") << " 1.5 s after the end";
  RunSeconds(0.6);
  EXPECT_TRUE(ResultPageOpen()) << "expected the result page open 2.1 s after the end";
}

INSTANTIATE_TEST_SUITE_P(WhoseMovementRunsFirst, SplineMoveSameFrameTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "PlayerFirst" : "OpponentFirst"; });

// The player needs 1 s and the opponent 2 s. At 1.5 s the race is decided with the opponent still
// running; at 2.5 s both have ended.
TEST_F(SplineMoveRaceTest, OpponentArrivingAfterThePlayersWinIdlesAndChangesNothing) {
  MakeRace(10.0f, 20.0f);
  FollowerOf(player)->StartMove();
  FollowerOf(opponent)->StartMove();
  RunSeconds(1.5);
  ASSERT_TRUE(splineMove::playerWin) << "expected the player to have won";
  opponent->tapped = true;

  RunSeconds(1.0);
  ASSERT_TRUE(FollowerOf(opponent)->tween.IsComplete()) << "expected the opponent's path to have ended";
  EXPECT_TRUE(ClipPlaying(opponent, AnimalClip::idle)) << "expected the opponent's idle clip";
  EXPECT_FALSE(splineMove::aiWin) << "expected no opponent win after the player's";
  EXPECT_TRUE(splineMove::playerWin);
  EXPECT_TRUE(game->isLevelComplete);
  EXPECT_TRUE(opponent->tapped) << "expected the late opponent's running flag untouched";
  EXPECT_TRUE(ClipPlaying(player, AnimalClip::win)) << "expected the player's win clip to go on";
  EXPECT_EQ(cameras->camMode, ChangeCameras::CameraMode::finish);
}

// The reverse order: the opponent ends at 1 s, the player at 2 s. The player's path does run out,
// but the outcome, the fail clip and the camera view have to stay as the opponent's win left them.
TEST_F(SplineMoveRaceTest, PlayersPathEndingAfterTheOpponentsWinDecidesNothing) {
  MakeRace(20.0f, 10.0f);
  FollowerOf(player)->StartMove();
  FollowerOf(opponent)->StartMove();
  RunSeconds(2.5);
  ASSERT_TRUE(FollowerOf(player)->tween.IsComplete()) << "expected the player's path to have ended";
  EXPECT_TRUE(splineMove::aiWin);
  EXPECT_FALSE(splineMove::playerWin) << "expected no player win after the opponent's";
  EXPECT_FALSE(game->isLevelComplete);
  EXPECT_TRUE(ClipPlaying(player, AnimalClip::fail)) << "expected the player's fail clip to go on";
  EXPECT_EQ(cameras->camMode, ChangeCameras::CameraMode::defaultView);
}

TEST_F(SplineMoveRaceTest, FollowerOnNeitherAnimalDecidesNothing) {
  // Both animals stay at their starts, so an outcome could come only from the prop, whose 5 units
  // take 0.5 s.
  MakeRace(50.0f, 50.0f);
  splineMove* prop = MakeFollower("Prop", MakePath("PropPath", {{9, 0, 0}, {9, 0, 5}}));
  prop->isPlayerPath = false;
  RunFrames(2);
  prop->StartMove();
  RunSeconds(1.0);
  ASSERT_TRUE(prop->tween.IsComplete());
  EXPECT_FALSE(splineMove::playerWin || splineMove::aiWin) << "expected no outcome from a prop's path";
  // The idle clip is what an opponent arriving late gets, so it would show that the prop's end was
  // taken for the opponent's.
  EXPECT_FALSE(ClipPlaying(opponent, AnimalClip::idle)) << "expected the opponent's clips untouched";
}

}  // namespace
