// Whole races in the real race scene, played by script as a player (or the timing bot) would: a win,
// a crash with its pre-fail countdown, the opponent's win, letting go on a bridge and over a gap, and a
// resume paid by a rewarded video.
#include "scenes/InGameSceneFixture.h"

#include "menu/PreLevelFail.h"
#include "menu/ResultPage.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "race/AnimalController.h"
#include "race/CheckPointsHandler.h"
#include "race/WaterRest.h"
#include "scenes/LevelProbe.h"
#include "scenes/models/TrackLayout.h"

#include <algorithm>

namespace {

// Plays the race scene through text scripts that press, wait, click and compare values in the
// reported game state, and adds direct checks on positions and sounds. A test opens a race with
// OpenRace, runs scripts that stop at the first failed expectation, and looks at the scene between
// them. LetGoOverTheMiddleOf has the timing bot bring the animal to a chosen crossing and ends the
// run there, which the bridge and gap tests share. Progress and coins are read from the store, so
// wins and losses are also checked for what they leave behind.
class InGamePlayThroughTest : public InGameSceneFixture {
protected:
  // A level with one open gap and a bridge after it.
  static constexpr int kBridgeLevel = 12;

  // Searches all sounds the silent device has noted since the start, so a check that a clip has
  // not played belongs before the moment it is due. The cast to a reference throws if another
  // audio device is in use.
  bool SoundPlayed(const std::string& clip) {
    const auto& played = dynamic_cast<NullAudioDevice&>(engine.Facility<AudioSystem>().Device()).Played();
    return std::any_of(played.begin(), played.end(), [&](const PlayedSound& sound) { return sound.clip == clip; });
  }

  // The timing bot runs the player's animal of the open race on `level` until it is over the middle
  // of `span` in its lane, and lets go there. Returns that place, in the world.
  glm::vec3 LetGoOverTheMiddleOf(int level, const TrackLayout::Span& span) {
    // Levels count from 1 and the list from 0. The crossing's place comes from the level's data in
    // the track's own space, so the track's transform is needed to bring it into the world.
    const SceneObject& track = *GameController::instance->allLevels.at(static_cast<std::size_t>(level - 1)).Get();
    const TrackLayout layout(Content()->Levels().Level(level));
    // Takes the point halfway between the crossing's start and end, on the player's side of the
    // track: the negative lane offset.
    const glm::vec3 middle =
        track.TransformPoint(layout.PointAt(0.5f * (span.start + span.end), -TrackLayout::kLaneOffset));
    // Expectations rather than assertions, because GoogleTest's fatal ones cannot be used in a
    // function that returns a value.
    EXPECT_EQ(Run("autoplay on\n"), 0) << failure;
    // A frame's run is a third of a metre. The animal comes with the race's first frames.
    const auto near = [&] {
      // Tests for a missing animal first, as there is none yet when the loop begins.
      const SceneObject* player = GameController::instance->currentAnimal.Get();
      // Compares x and z and leaves height out. The range of 0.5 to both sides makes a stretch
      // about 1 long, so steps of a third of a metre cannot jump over it.
      return player && glm::length(glm::vec2(player->Position().x - middle.x, player->Position().z - middle.z)) < 0.5f;
    };
    // Steps single frames to catch the first one in range, and gives up after 12,000 so that a
    // stuck animal fails the test instead of hanging it.
    for (int frame = 0; frame < 60 * 200 && !near(); ++frame) engine.RunFrame(kHeadlessFrameTicks);
    EXPECT_TRUE(near()) << "expected the bot to bring the animal over the crossing at s = " << span.start;
    // Turning the bot off is the letting go. The animal must still be alive at that point, or what
    // follows would be the result of an earlier crash.
    EXPECT_EQ(Run("expect /race/player/dead false\nautoplay off\n"), 0) << failure;
    return middle;
  }
};

TEST_F(InGamePlayThroughTest, TheBotWinsLevelOneAndIsPaidAndTheNextLevelOpens) {
  OpenRace(AnimalType::forestAnimals, 1, 1);
  // The reward list starts at 0, so entry 0 belongs to level 1. The script expects exactly this
  // amount in the store, which holds no coins before the win.
  const int reward = Content()->Levels().LevelRewards().at(0);
  ASSERT_EQ(Run("autoplay on\n"
                "await result 200\n"
                "expect /race/result/title \"You Won\"\n"
                "expect /race/playerWin true\n"
                "expect /race/aiWin false\n"
                "expect /race/result/buttons [\"NextButton\"]\n"
                "expect /race/camera \"finish\"\n"
                "expect /race/player/clip \"win\"\n"
                "expect /store/levelUnlocked 2\n"
                "expect /store/totalCoins " +
                std::to_string(reward) + "\n"),
            0)
      << failure;
  EXPECT_TRUE(SoundPlayed("finish_line")) << "expected the finish-line whistle";
  // The other families keep their own counts.
  EXPECT_EQ(Prefs::GetInt("africanLevelLocked"), 1);
  EXPECT_EQ(Prefs::GetInt("farmingLevelLocked"), 1);

  ASSERT_EQ(Run("click NextButton\nframes 2\nexpect /race/level 2\nexpect /race/family \"forest\"\n"), 0) << failure;
  // The race was opened with animal number 1, which is entry 0 of the family.
  EXPECT_EQ(Race()["player"]["name"], Content()->Animals().Of(AnimalType::forestAnimals).animals.at(0).name)
      << "expected the next level with the same animal";
}

// Holding without a break runs the animal into an obstacle. The crash first brings up the offer to
// resume, with the page's body hidden; once the countdown runs out, the body with its retry button
// takes over.
TEST_F(InGamePlayThroughTest, HoldingThroughTheFirstObstacleCrashesIntoThePreFailCountdown) {
  OpenRace(AnimalType::forestAnimals, 1, 1);
  ASSERT_EQ(Run("hold\n"
                "await result 60\n"
                "expect /race/player/dead true\n"
                "expect /race/result/title \"Crashed....\"\n"
                "expect /race/result/preFailBar true\n"
                "expect /race/result/body false\n"
                "expect /race/result/buttons [\"ResumeVideoButton\",\"GiveUpButton\"]\n"),
            0)
      << failure;
  EXPECT_GE(Race()["player"]["obstacleCount"].get<int>(), 1) << "expected the crash at an obstacle";
  // The countdown's ring is drawn from the frame the panel shows: it must start empty, not full.
  const Image* ring = ResultPage::instance->preFailBar->GetComponent<PreLevelFail>()->rotateBar.Get();
  ASSERT_TRUE(ring);
  EXPECT_LT(ring->FillAmount(), 0.01f) << "expected the countdown ring empty as the panel shows, got "
                                       << ring->FillAmount();
  EXPECT_TRUE(SoundPlayed("crash")) << "expected the crash sound";
  // Has to stand before the waits below, since the same clip does play when the countdown ends.
  EXPECT_FALSE(SoundPlayed("fail")) << "expected no level-fail sound while the countdown runs";

  // Looks just before and just after the end of the countdown, at 4.9 s and 5.1 s. The lost race
  // must leave the level count and the coins as they were.
  ASSERT_EQ(Run("wait 4.9\n"
                "expect /race/result/preFailBar true\n"
                "wait 0.2\n"
                "expect /race/result/preFailBar false\n"
                "expect /race/result/body true\n"
                "expect /race/result/title \"Crashed....\"\n"
                "expect /race/result/buttons [\"RetryButton\"]\n"
                "expect /race/playerWin false\n"
                "expect /store/levelUnlocked 1\n"
                "expect /store/totalCoins 0\n"),
            0)
      << failure;
  EXPECT_TRUE(SoundPlayed("fail")) << "expected the level-fail sound once the countdown ran out";
}

// No input at all, so the player stays at the start and the opponent's arrival decides the race.
// The body shows at once, without the offer to resume that a crash brings.
TEST_F(InGamePlayThroughTest, NeverHoldingLetsTheOpponentWin) {
  OpenRace(AnimalType::farmingAnimals, 2, 1);
  ASSERT_EQ(Run("await result 200\n"
                "expect /race/aiWin true\n"
                "expect /race/playerWin false\n"
                "expect /race/result/title \"Opponent Won.. You loose\"\n"
                "expect /race/result/body true\n"
                "expect /race/result/buttons [\"RetryButton\"]\n"
                "expect /store/levelUnlocked 1\n"
                "expect /store/farmingLevelLocked 1\n"
                "expect /store/totalCoins 0\n"),
            0)
      << failure;
  // The progress bar follows the player's way along the track, so 0 confirms that the animal did
  // not move.
  EXPECT_EQ(Race()["player"]["progress"]["value"], 0) << "expected the player's bar where it started";
  EXPECT_TRUE(SoundPlayed("fail")) << "expected the level-fail sound at the opponent's win";
}

// Only the first "InAir" pair of a race makes letting go a fall, so a level's later crossings are
// bridges: letting go there halts the animal on the boards and the race goes on.
TEST_F(InGamePlayThroughTest, LettingGoOnABridgeHaltsTheAnimalOnItsBoardsAndTheRaceGoesOn) {
  const TrackLayout layout(Content()->Levels().Level(kBridgeLevel));
  // The first bridge is taken from this list below, which needs at least one entry.
  ASSERT_FALSE(layout.Bridges().empty());
  OpenRace(AnimalType::forestAnimals, 1, kBridgeLevel);
  const glm::vec3 onBridge = LetGoOverTheMiddleOf(kBridgeLevel, layout.Bridges().front());
  // The count of 2 means the open gap's pair of triggers is already behind the animal. Over the
  // gap itself the count is 1, as the next test shows.
  ASSERT_EQ(Run("wait 1.5\n"
                "expect /race/player/dead false\n"
                "expect /race/player/airTriggers 2\n"
                "expect /race/tapped false\n"
                "expect /race/player/clip \"idle\"\n"
                "expect /race/result/shown false\n"),
            0)
      << failure;
  const SceneObject& player = *GameController::instance->currentAnimal;
  // Leaves 0.1 beyond the helper's range of 0.5 for the last bit of movement after letting go.
  EXPECT_LT(glm::distance(player.Position(), onBridge), 0.6f) << "expected the animal halted where it was let go";
  EXPECT_NEAR(player.Position().y, 0.0f, 0.01f) << "expected the animal standing on the boards, not in the air";
  const LevelProbe level(*GameController::instance->allLevels.at(kBridgeLevel - 1).Get());
  EXPECT_TRUE(level.GroundBelow(player.Position())) << "expected ground under the halted animal";
  // Turning the bot on again and winning shows that the halt has left the race playable to its
  // end.
  ASSERT_EQ(Run("autoplay on\nawait result 200\nexpect /race/result/title \"You Won\"\n"), 0) << failure;
}

TEST_F(InGamePlayThroughTest, LettingGoOverTheLevelsOneGapStillDropsTheAnimal) {
  const TrackLayout layout(Content()->Levels().Level(kBridgeLevel));
  // Exactly one, so the crossing used below is the one whose triggers count as the race's first
  // pair.
  ASSERT_EQ(layout.Gaps().size(), 1u);
  OpenRace(AnimalType::forestAnimals, 1, kBridgeLevel);
  LetGoOverTheMiddleOf(kBridgeLevel, layout.Gaps().front());
  // The count is read before the wait: 1 means the animal has passed the first trigger of the pair
  // but not the second, the state in which letting go is a fall.
  ASSERT_EQ(Run("expect /race/player/airTriggers 1\n"
                "wait 1.5\n"
                "expect /race/player/dead true\n"
                "expect /race/levelFail true\n"
                "expect /race/result/shown true\n"
                "expect /race/result/title \"Crashed....\"\n"),
            0)
      << failure;
  // Below the track after 1.5 s, but not yet at rest; the resting height is checked after a longer
  // wait.
  EXPECT_LT(GameController::instance->currentAnimal->Position().y, -1.0f) << "expected the animal falling";

  // The fall ends under the water, and the camera keeps looking down on it from above the track.
  const float water = GameController::instance->water->Position().y;
  ASSERT_EQ(Run("wait 5\n"), 0) << failure;
  const float resting = GameController::instance->currentAnimal->Position().y;
  EXPECT_NEAR(resting, water - WaterRest::kDepth, 0.01f) << "expected the animal at rest under the water";
  ASSERT_EQ(Run("wait 1\n"), 0) << failure;
  // Exact equality on purpose: after another second the height may not have crept at all.
  EXPECT_EQ(GameController::instance->currentAnimal->Position().y, resting) << "expected the animal still";
  const Camera* camera = Camera::Main(engine);
  ASSERT_TRUE(camera);
  EXPECT_GT(camera->Object().Position().y, 1.0f) << "expected the camera above the track";
}

// The press begins during the pause and is not let go, so there is no new press after Continue.
// The first check shows it ignored at time scale 0, the second that a control still held is taken
// up once the race runs again.
TEST_F(InGamePlayThroughTest, ThePausedRaceIgnoresTheControlUntilContinue) {
  OpenRace(AnimalType::forestAnimals, 1, 1);
  ASSERT_EQ(Run("wait 5\n"
                "click PauseButton\n"
                "hold\n"
                "frames 5\n"
                "expect /timeScale 0\n"
                "expect /race/tapped false\n"
                "expect /race/held false\n"
                "click ContinueButton\n"
                "frames 2\n"
                "expect /race/tapped true\n"
                "expect /race/held true\n"),
            0)
      << failure;
}

TEST_F(InGamePlayThroughTest, AGrantedResumePutsTheAnimalBackAtItsSavePoint) {
  OpenRace(AnimalType::forestAnimals, 1, 1);
  // Lets go after the crash, so that a control still held cannot send the animal off as soon as it
  // is put back.
  ASSERT_EQ(Run("hold\nawait result 60\nletgo\nexpect /race/player/dead true\n"), 0) << failure;
  // Kept for two comparisons: the opponent must stand exactly here while the animal is down and
  // must have left it at the end.
  const nlohmann::json opponentAtCrash = Race()["opponent"]["position"];
  // The save point before the obstacle the animal crashed at.
  const int savePoint = Race()["player"]["obstacleCount"].get<int>() - 1;
  // A negative value would turn into a huge index in the cast further down.
  ASSERT_GE(savePoint, 0);

  // A reward arriving without the resume button pressed first pays nothing.
  ASSERT_EQ(Run("wait 1\nresume grant\nexpect /race/player/dead true\nexpect /race/result/shown true\n"), 0) << failure;
  EXPECT_EQ(Race()["opponent"]["position"], opponentAtCrash)
      << "expected the opponent waiting while the animal is down";

  // The order matters: the click asks for the video and the grant then answers it. The same grant
  // changed nothing above, where no click came first.
  ASSERT_EQ(Run("click ResumeVideoButton\n"
                "resume grant\n"
                "expect /race/player/dead false\n"
                "expect /race/player/atSavePoint true\n"
                "expect /race/player/savePoint " +
                std::to_string(savePoint) +
                "\n"
                "expect /race/result/shown false\n"
                "expect /race/levelFail false\n"),
            0)
      << failure;
  const CheckPointsHandler& savePoints = *CheckPointsHandler::instance.Get();
  const SceneObject& player = *GameController::instance->currentAnimal;
  const auto k = static_cast<std::size_t>(savePoint);
  // Taken from the scene's own save points, so the check follows wherever the level puts them.
  const glm::vec3 standing = savePoints.checkPoints.at(k)->Position();
  EXPECT_LT(glm::distance(player.Position(), standing), 0.01f) << "expected the animal at save point " << k;
  // The bar has to go back along with the animal, or it would still show the distance reached at
  // the crash.
  EXPECT_NEAR(Race()["player"]["progress"]["value"].get<float>(), savePoints.checkPointPos.at(k), 0.001f)
      << "expected the bar at the save point's stored value";

  // The animal waits at its save point until the next press, which clears the flag and starts the
  // run again.
  ASSERT_EQ(Run("hold\nwait 0.5\nexpect /race/player/atSavePoint false\nexpect /race/tapped true\n"), 0) << failure;
  EXPECT_GT(glm::distance(player.Position(), standing), 5.0f) << "expected the animal running on from its save point";
  EXPECT_NE(Race()["opponent"]["position"], opponentAtCrash) << "expected the opponent running on after the resume";
}

}  // namespace
