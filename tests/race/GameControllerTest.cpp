/*
 * Runs whole races through the fixture and checks the controller's state at exact moments on the
 * engine's clock. A test calls BuildRace for the scene, changes fields or adds objects, then calls
 * StartRace, and from there moves time on with RunFrames or RunToSecondsAfterBuild. What is set
 * between the two calls is what the race start picks up, so that order matters. The menu's choice,
 * the outcome flags and the resume flag are statics shared by all objects, while the animal,
 * opponent and countdown are reached through the controller.
 */
#include "race/RaceControllerFixture.h"

#include "camera/CameraFollow.h"
#include "platform/anim/AnimationController.h"
#include "platform/tween/ScreenFader.h"
#include "platform/ui/Slider.h"
#include "race/AiController.h"
#include "race/CheckPointsHandler.h"
#include "race/RaceTracker.h"
#include "race/StartingGate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// One frame at 60 frames a second. Deadlines are checked twice, at the deadline minus kFrame and
// at the deadline itself, so a timer that fires one frame early or late fails.
constexpr double kFrame = 1.0 / 60.0;
}  // namespace

// Adds nothing to the fixture; the parameterised classes below derive from it, so plain and
// parameterised tests work on the same race scene.
class GameControllerTest : public RaceControllerFixture {};

TEST_F(GameControllerTest, CreationFadesInAndShowsTheCanvasHalfASecondLater) {
  BuildRace();
  // Activation alone creates the controller here, without StartRace. The checks up to the first
  // RunFrames see the state before a single frame has run.
  controllerObject->SetActive(true);

  EXPECT_EQ(GameController::instance.Get(), game);
  EXPECT_FLOAT_EQ(engine.Facility<ScreenFader>().Opacity(), 1.0f) << "expected the view covered at creation";
  EXPECT_TRUE(water->ActiveSelf()) << "expected the water switched on";
  EXPECT_TRUE(theme->ActiveSelf()) << "expected the theme switched on";
  EXPECT_FALSE(canvas->ActiveSelf()) << "expected the canvas hidden at creation";

  // 29 frames are about 0.483 s, so the canvas is still hidden and the fade still partly covers
  // the view. The 30th frame reaches 0.5 s, where both change together.
  RunFrames(29);
  EXPECT_FALSE(canvas->ActiveSelf()) << "expected the canvas still hidden at 29 frames";
  EXPECT_GT(engine.Facility<ScreenFader>().Opacity(), 0.0f);
  RunFrames(1);
  EXPECT_TRUE(canvas->ActiveSelf()) << "expected the canvas shown at 0.5 s";
  EXPECT_FLOAT_EQ(engine.Facility<ScreenFader>().Opacity(), 0.0f) << "expected the fade over at 0.5 s";
}

// One menu choice and what the race should make of it. animalTypeIndex is 0 for no family, 1 for
// forest and 2 for African. animalIndex counts from 0, but expectedAnimal and both level numbers
// count from 1.
struct ChoiceCase {
  // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
  // letters, digits and underscores, as GoogleTest requires.
  const char* name;
  bool cameFromMenu;
  int animalTypeIndex;
  int animalIndex;
  int levelNumber;
  AnimalType expectedFamily;
  int expectedAnimal;
  int expectedLevel;
  const char* expectedText;
};

class GameControllerChoiceTest : public GameControllerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(GameControllerChoiceTest, BuildActivatesOnlyTheChosenAnimalAndLevel) {
  const ChoiceCase& c = GetParam();
  // The choice travels through statics rather than the controller's fields. The fields set after
  // BuildRace hold different values, so the result shows which of the two sources won.
  GameController::cameFromMenu = c.cameFromMenu;
  Selection::animalTypeIndex = c.animalTypeIndex;
  Selection::animalIndex = c.animalIndex;
  Selection::levelNumber = c.levelNumber;
  BuildRace();
  // What the scene carries when the menu's choice is not taken.
  game->animaltype = AnimalType::forestAnimals;
  game->currentAnimalIndex = 3;
  game->currentLevelNumber = 1;
  const std::vector<SceneObject*>& family = c.expectedFamily == AnimalType::africanAnimals ? african : forest;
  // With the whole family switched on first, finding the others inactive later proves that the
  // race start switched them off.
  for (SceneObject* animal : family) animal->SetActive(true);
  // The camera has to exist before StartRace, because the start is what hands it the chosen animal
  // as playerCar.
  auto* follow = engine.CreateObject("CameraRig")->AddComponent<CameraFollow>();
  StartRace();

  EXPECT_TRUE(RaceFlags::isGameManager) << "expected the race start to be flagged for the menu";
  EXPECT_EQ(game->animaltype, c.expectedFamily);
  EXPECT_EQ(game->currentAnimalIndex, c.expectedAnimal);
  EXPECT_EQ(game->currentLevelNumber, c.expectedLevel);
  EXPECT_EQ(levelText->text, c.expectedText);

  for (std::size_t i = 0; i < family.size(); ++i) {
    // Turns the number counted from 1 into a list index: expectedAnimal 2 means family[1] is the
    // only one that may be active.
    const bool chosen = static_cast<int>(i) == c.expectedAnimal - 1;
    EXPECT_EQ(family[i]->ActiveSelf(), chosen)
        << "animal " << family[i]->name << ": expected active " << chosen << ", got " << family[i]->ActiveSelf();
  }
  EXPECT_EQ(game->currentAnimal.Get(), family[c.expectedAnimal - 1]);
  EXPECT_EQ(follow->playerCar.Get(), family[c.expectedAnimal - 1]) << "expected the follow camera on the animal";
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const bool chosen = static_cast<int>(i) == c.expectedLevel - 1;
    EXPECT_EQ(levels[i]->ActiveSelf(), chosen) << "level " << i + 1 << ": expected active " << chosen;
  }
  LevelController* level = levels[c.expectedLevel - 1]->GetComponent<LevelController>();
  EXPECT_EQ(LevelController::instance.Get(), level);

  auto* follower = family[c.expectedAnimal - 1]->GetComponent<splineMove>();
  EXPECT_EQ(game->splinemoveRef.Get(), follower);
  // The path must come from the chosen level's own pathManager; a follower left on another level's
  // path would fail here.
  EXPECT_EQ(follower->pathContainer.Get(), level->pathManager->GetComponent<PathContainer>())
      << "expected the player's follower on the level's player path";
  EXPECT_EQ(game->myAnimalController.Get(), family[c.expectedAnimal - 1]->GetComponent<AnimalController>());
}

// In the first case type 2 and index 1 give the second African animal, and level 2 gives
// levels[1]. The last case carries the same selection, but with cameFromMenu off the scene's
// animal 3, level 1 and label text all stay.
INSTANTIATE_TEST_SUITE_P(
    Choices, GameControllerChoiceTest,
    ::testing::Values(
        ChoiceCase{"AfricanSecondAnimalLevel2", true, 2, 1, 2, AnimalType::africanAnimals, 2, 2, "Lvl No  : 2"},
        ChoiceCase{"ForestFirstAnimalLevel1", true, 1, 0, 1, AnimalType::forestAnimals, 1, 1, "Lvl No  : 1"},
        // No family chosen yet: the family and animal stay as the scene set them, the level follows.
        ChoiceCase{"NoFamilyChosen", true, 0, 0, 2, AnimalType::forestAnimals, 3, 2, "Lvl No  : 2"},
        ChoiceCase{"NotFromMenu", false, 2, 1, 2, AnimalType::forestAnimals, 3, 1, "scene text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameControllerTest, OpponentIsACopyOfAFamilyAnimalDrivenByAiController) {
  BuildRace();
  // Gives each animal an x equal to its list index, so the copy's position tells which model it
  // came from: index 2 stands at (2, 1, 2).
  for (std::size_t i = 0; i < forest.size(); ++i) forest[i]->SetPosition({static_cast<float>(i), 1.0f, 2.0f});
  StartRace();

  // The opponent is drawn at random, so the test accepts any valid index and then derives every
  // expectation from it. The range checks must come first, since the index is used on the list
  // straight after.
  ASSERT_GE(game->randomAiAnimalIndex, 0);
  ASSERT_LT(game->randomAiAnimalIndex, static_cast<int>(forest.size()));
  const SceneObject* model = forest[game->randomAiAnimalIndex];
  SceneObject* opponent = game->currentAnimal_AI.Get();
  ASSERT_NE(opponent, nullptr) << "expected an opponent copy";
  EXPECT_TRUE(std::find(forest.begin(), forest.end(), opponent) == forest.end())
      << "expected a new object, got a family entry";
  EXPECT_EQ(opponent->name, model->name);
  EXPECT_TRUE(opponent->ActiveSelf());
  EXPECT_EQ(opponent->Parent(), aiParent);
  EXPECT_EQ(opponent->Position(), glm::vec3(static_cast<float>(game->randomAiAnimalIndex), 1.0f, 2.0f))
      << "expected the copy to keep the model's world placement";
  // The copy starts out with the model's components, so the player's AnimalController has to go
  // and an AiController take its place. Otherwise the opponent would also carry the component that
  // the player's presses act on.
  EXPECT_EQ(opponent->GetComponent<AnimalController>(), nullptr) << "expected the player component removed";
  ASSERT_NE(opponent->GetComponent<AiController>(), nullptr) << "expected an AiController on the copy";
  EXPECT_EQ(AiController::instance.Get(), opponent->GetComponent<AiController>());

  auto* follower = opponent->GetComponent<splineMove>();
  EXPECT_TRUE(follower->isAiPath);
  EXPECT_FALSE(follower->isPlayerPath);
  // The opponent follows the level's AiPath, not the PlayerPath that the player's follower uses.
  EXPECT_EQ(follower->pathContainer.Get(), levels[0]->FindChild("AiPath")->GetComponent<PathContainer>());
}

TEST_F(GameControllerTest, CountdownStepsFollowTheClock) {
  BuildRace();
  StartRace();
  EXPECT_TRUE(countDownPanel->ActiveSelf());
  EXPECT_TRUE(game->countDowninProgress);
  EXPECT_EQ(countDownText->text, "") << "expected the scene's text until the first step";

  struct Step {
    double at;
    const char* before;
    const char* text;
  };
  // Each step is checked on both sides of its second. For the step at 2.0 s the text is still "3"
  // at about 1.983 s and turns to "2" at 2.0 s.
  for (const Step& step : {Step{1.0, "", "3"}, Step{2.0, "3", "2"}, Step{3.0, "2", "1"}, Step{4.0, "1", "GO"}}) {
    // Shrinks the text before every step, so a scale of 1 afterwards can only come from the step
    // itself. The scale is not checked for "3".
    countDownText->Object().SetLocalScale(glm::vec3(0.3f));
    RunToSecondsAfterBuild(step.at - kFrame);
    EXPECT_EQ(countDownText->text, step.before) << "one frame before " << step.at << " s";
    RunToSecondsAfterBuild(step.at);
    EXPECT_EQ(countDownText->text, step.text) << "at " << step.at << " s";
    if (std::string(step.text) != "3") {
      EXPECT_EQ(countDownText->Object().LocalScale(), glm::vec3(1.0f)) << "expected the text back at scale 1";
    }
  }

  // "GO" stays up for half a second. The countdown flag and the panel hold until 4.5 s and then
  // clear in the same frame that releases the opponent.
  RunToSecondsAfterBuild(4.5 - kFrame);
  EXPECT_TRUE(game->countDowninProgress) << "expected the countdown running one frame before 4.5 s";
  EXPECT_TRUE(countDownPanel->ActiveSelf());
  RunToSecondsAfterBuild(4.5);
  EXPECT_FALSE(game->countDowninProgress) << "expected the countdown over at 4.5 s";
  EXPECT_FALSE(countDownPanel->ActiveSelf());
  ASSERT_NE(AiController::instance.Get(), nullptr);
  EXPECT_TRUE(AiController::instance->canMoveAi) << "expected the opponent released at the end";
}

TEST_F(GameControllerTest, CountdownEndsWithoutAnOpponent) {
  BuildRace();
  StartRace();
  engine.Destroy(game->currentAnimal_AI.Get());
  // Runs a frame after the destroy, so that AiController::instance reads as null before the
  // countdown reaches its end. The end must then skip releasing the opponent and still close the
  // panel.
  RunFrames(1);
  ASSERT_EQ(AiController::instance.Get(), nullptr) << "expected the opponent gone";

  RunToSecondsAfterBuild(4.5);
  EXPECT_FALSE(game->countDowninProgress) << "expected the countdown over at 4.5 s without an opponent";
  EXPECT_FALSE(countDownPanel->ActiveSelf()) << "expected the countdown panel closed";
}

TEST_F(GameControllerTest, PausePageOpensAndIsFlagged) {
  BuildRace();
  // Created inactive, so the open page checked below is the work of ShowPausePage.
  SceneObject* page = engine.CreateObject("PausePage", nullptr, false);
  game->pausePage = page;
  StartRace();

  game->ShowPausePage();
  EXPECT_TRUE(page->ActiveSelf()) << "expected the pause page open";
  EXPECT_TRUE(game->isPause) << "expected isPause set, got clear";
}

TEST_F(GameControllerTest, CountdownOpensTheStartingGateAtGo) {
  BuildRace();
  StartRace();
  // A gate that comes late enough for its own 3-s opening to fall after "GO".
  RunToSecondsAfterBuild(2.0);
  // Stays inactive until its components are attached. Activated at 2.0 s, the gate would open by
  // itself only around 5.0 s, so an enabled animation at 4.0 s must come from the countdown.
  SceneObject* gateObject = engine.CreateObject("Gate", nullptr, false);
  auto* anim = gateObject->AddComponent<AnimationController>(AnimationClip("open", 1.0));
  gateObject->AddComponent<StartingGate>();
  gateObject->SetActive(true);

  RunToSecondsAfterBuild(4.0 - kFrame);
  EXPECT_FALSE(anim->Enabled()) << "expected the gate closed before GO";
  RunToSecondsAfterBuild(4.0);
  EXPECT_TRUE(anim->Enabled()) << "expected the gate opening at GO";
}

// Separates two flags: canMoveAnimal is set whenever the animal moves, also by its own placement,
// while tapped records a player's press. At 0.25 s the placement is under way, and by 0.5 s it has
// ended.
TEST_F(GameControllerTest, PlacementMoveIsNoPress) {
  BuildRace();
  StartRace();
  // The animal's placement moves it from 0.1 s to 0.4 s after its first frame.
  RunToSecondsAfterBuild(0.25);
  EXPECT_TRUE(game->canMoveAnimal) << "expected the placement to move the animal";
  EXPECT_TRUE(game->alreadyMoved);
  EXPECT_FALSE(game->tapped) << "expected the placement's move not to count as a press";
  RunToSecondsAfterBuild(0.5);
  EXPECT_FALSE(game->canMoveAnimal) << "expected the animal halted after its placement";
}

TEST_F(GameControllerTest, PressDuringCountdownMovesOnTheFirstFrameAfterIt) {
  BuildRace();
  StartRace();
  RunToSecondsAfterBuild(2.0);
  SceneObject* animal = game->currentAnimal.Get();
  // Taken at 2.0 s, after the placement has ended at about 0.4 s, so any later change of position
  // comes from the press.
  const glm::vec3 placed = animal->Position();

  // A press during the countdown is accepted at once and starts the run clip, but the position is
  // held back until the countdown is over.
  game->MoveAnimal();
  EXPECT_TRUE(game->tapped);
  EXPECT_TRUE(game->canMoveAnimal);
  RunFrames(1);
  EXPECT_TRUE(ClipPlaying(animal, AnimalClip::run)) << "expected the run clip at the press";

  // The position is checked after every frame, including the one that clears the flag. The animal
  // may move only in the frame after that, which the RunFrames below the loop covers.
  while (game->countDowninProgress) {
    RunFrames(1);
    ASSERT_EQ(animal->Position(), placed) << "expected the animal still during the countdown";
  }
  RunFrames(1);
  EXPECT_GT(animal->Position().z, placed.z) << "expected the animal running in the first frame after";
}

TEST_F(GameControllerTest, ReleaseDuringCountdownHalts) {
  BuildRace();
  StartRace();
  RunToSecondsAfterBuild(2.0);
  SceneObject* animal = game->currentAnimal.Get();
  const glm::vec3 placed = animal->Position();

  game->MoveAnimal();
  RunToSecondsAfterBuild(3.0);
  // The release clears both flags before the countdown ends at 4.5 s. At 5.0 s the animal must be
  // idle at its old place, which shows that the earlier press was not kept for later.
  game->StopAnimal();
  EXPECT_FALSE(game->tapped);
  EXPECT_FALSE(game->canMoveAnimal);
  RunToSecondsAfterBuild(5.0);
  EXPECT_TRUE(ClipPlaying(animal, AnimalClip::idle));
  EXPECT_EQ(animal->Position(), placed) << "expected the animal still after the countdown";
}

// One way for a race to be decided. Each case sets exactly one flag, so every flag has to block
// the input without help from the others.
struct DecidedCase {
  const char* name;
  bool playerWin;
  bool aiWin;
  bool dead;
};

class GameControllerDecidedTest : public GameControllerTest, public ::testing::WithParamInterface<DecidedCase> {
protected:
  // Writes all three flags, the false ones too. It needs StartRace to have run, since that is what
  // fills myAnimalController.
  void Decide() {
    splineMove::playerWin = GetParam().playerWin;
    splineMove::aiWin = GetParam().aiWin;
    game->myAnimalController->animalDead = GetParam().dead;
  }
};

TEST_P(GameControllerDecidedTest, PressIsRefused) {
  BuildRace();
  StartRace();
  // 5.0 s is past the countdown's end at 4.5 s, so the refusal below comes from the outcome and
  // not from the countdown.
  RunToSecondsAfterBuild(5.0);
  Decide();

  game->MoveAnimal();
  EXPECT_FALSE(game->tapped) << "expected the press refused";
  EXPECT_FALSE(game->canMoveAnimal);
}

TEST_P(GameControllerDecidedTest, ReleaseIsRefusedAndAHeldPressRunsOn) {
  BuildRace();
  StartRace();
  RunToSecondsAfterBuild(5.0);
  SceneObject* animal = game->currentAnimal.Get();
  game->MoveAnimal();
  // Lets the press take effect, so the run clip is already playing when the outcome is decided.
  RunFrames(2);
  Decide();

  // The release is ignored once the race is decided, so tapped and canMoveAnimal keep the values
  // from the press. The run therefore goes on although the player has let go.
  game->StopAnimal();
  EXPECT_TRUE(game->tapped) << "expected the release refused";
  EXPECT_TRUE(game->canMoveAnimal);
  const float z = animal->Position().z;
  RunFrames(5);
  // A dead animal makes no promise about its position, so only the two win cases check that it
  // still gains z.
  if (!GetParam().dead) {
    EXPECT_GT(animal->Position().z, z) << "expected the held press to keep the animal running";
  }
  EXPECT_TRUE(ClipPlaying(animal, AnimalClip::run)) << "expected the run clip unchanged";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, GameControllerDecidedTest,
                         ::testing::Values(DecidedCase{"PlayerWon", true, false, false},
                                           DecidedCase{"OpponentWon", false, true, false},
                                           DecidedCase{"AnimalDead", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The number of "InAir" triggers entered when the player releases.
class GameControllerJumpTest : public GameControllerTest, public ::testing::WithParamInterface<int> {};

// A release in the air kills the animal and fails the level only when exactly one trigger has been
// entered. With 1 the result page follows; with 2 the animal just halts.
TEST_P(GameControllerJumpTest, ReleaseFallsOnlyBetweenTheFirstTwoJumpTriggers) {
  BuildRace();
  SceneObject* panel = engine.CreateObject("ResultPanel", nullptr, false);
  game->resultPage = panel;
  StartRace();
  RunToSecondsAfterBuild(5.0);
  game->MoveAnimal();
  AnimalController* animal = game->myAnimalController.Get();
  animal->isInAir = true;
  animal->airtriggerIndex = GetParam();

  game->StopAnimal();
  const bool falls = GetParam() == 1;
  EXPECT_EQ(animal->animalDead, falls);
  EXPECT_EQ(game->isLevelFail, falls);
  EXPECT_FALSE(game->tapped) << "expected the animal halted either way";
  // The release came at 5.0 s, so the page is due at 6.0 s. The frame before shows that it does
  // not open early, and with 2 triggers it must stay closed at 6.0 s as well.
  RunToSecondsAfterBuild(6.0 - kFrame);
  EXPECT_FALSE(panel->ActiveSelf()) << "expected no result page before 1 s";
  RunToSecondsAfterBuild(6.0);
  EXPECT_EQ(panel->ActiveSelf(), falls) << "expected the result page 1 s after a fall only";
}

INSTANTIATE_TEST_SUITE_P(InAirTriggers, GameControllerJumpTest, ::testing::Values(1, 2));

TEST_F(GameControllerTest, DisableWaterTwiceRestoresIt) {
  BuildRace();
  StartRace();
  ASSERT_TRUE(water->ActiveSelf());

  // DisableWater is a toggle: each call flips both the water object and isWaterDisable, and the
  // two must stay opposite to each other.
  game->DisableWater();
  EXPECT_FALSE(water->ActiveSelf()) << "expected the first toggle to hide the water";
  EXPECT_TRUE(game->isWaterDisable);
  game->DisableWater();
  EXPECT_TRUE(water->ActiveSelf()) << "expected the second toggle to show it again";
  EXPECT_FALSE(game->isWaterDisable);
}

TEST_F(GameControllerTest, ResumeWindowClosesTwoSecondsAfterTheFirstClick) {
  BuildRace();
  StartRace();
  game->ResumeClickedWithVideo();
  RunToSecondsAfterBuild(1.0);
  // The second click neither restarts nor cancels the first click's timer. Clicks at 0 s and 1 s
  // give two separate clears, at 2 s and 3 s, and the earlier one already closes the window.
  game->ResumeClickedWithVideo();

  RunToSecondsAfterBuild(2.0 - kFrame);
  EXPECT_TRUE(GameController::isResumeVideoClick) << "expected the window open until 2 s";
  RunToSecondsAfterBuild(2.0);
  EXPECT_FALSE(GameController::isResumeVideoClick) << "expected the window closed 2 s after the first click";

  // The second click's clear still runs, at 3 s.
  GameController::isResumeVideoClick = true;
  RunToSecondsAfterBuild(3.0 - kFrame);
  EXPECT_TRUE(GameController::isResumeVideoClick);
  RunToSecondsAfterBuild(3.0);
  EXPECT_FALSE(GameController::isResumeVideoClick) << "expected the second scheduled clear at 3 s";
}

// Resuming has to undo everything the crash left behind: death, failed level, open panel, air
// state and muted sound. It also moves the animal and the progress bar to the same save point.
TEST_F(GameControllerTest, ResumeButtonPutsTheAnimalBackAtItsSavePoint) {
  BuildRace();
  SceneObject* playerPath = levels[0]->FindChild("PlayerPath");
  auto* savePoints = playerPath->AddComponent<CheckPointsHandler>();
  for (float z : {50.0f, 150.0f}) {
    SceneObject* point = engine.CreateObject("SavePoint");
    point->SetPosition({100.0f, 0.0f, z});
    savePoints->checkPoints.emplace_back(point);
  }
  // The handler's lists run in parallel with checkPoints. With two zones passed the second entries
  // apply, which are the point at z 150 and the bar value 120.
  savePoints->checkPointsNum = {1, 1};
  savePoints->checkPointPos = {40.0f, 120.0f};
  SceneObject* tracker = engine.CreateObject("PlayerTracker");
  auto* bar = tracker->AddComponent<Slider>();
  // The maximum of 500 leaves room for both bar values, 40 and 120.
  bar->SetMaxValue(500.0f);
  game->playerRaceTracker = tracker->AddComponent<RaceTracker>();
  game->playerRaceTracker->slider = bar;
  SceneObject* panel = engine.CreateObject("ResultPanel", nullptr, false);
  game->resultPage = panel;
  StartRace();
  RunToSecondsAfterBuild(5.0);

  // The animal crashed in its first jump section after two obstacle zones; the panel is open.
  AnimalController* animal = game->myAnimalController.Get();
  animal->animalDead = true;
  animal->obstacleCount = 2;
  animal->isInAir = true;
  animal->airtriggerIndex = 1;
  game->isLevelFail = true;
  panel->SetActive(true);
  GameController::isResumeVideoClick = true;
  // Switched off by hand, so that finding it enabled after the resume proves the resume switched
  // it on.
  SoundManager::instance->playAreaScr->SetEnabled(false);

  game->ResumeButtonClicked();
  EXPECT_FALSE(GameController::isResumeVideoClick);
  EXPECT_FALSE(animal->animalDead);
  EXPECT_FALSE(panel->ActiveSelf()) << "expected the result panel closed";
  // This flag stays set until the next press, which uses it to rebuild the movement and then
  // clears it.
  EXPECT_TRUE(animal->startFromCheckPoint);
  EXPECT_EQ(game->currentAnimal->Position(), glm::vec3(100.0f, 0.0f, 150.0f)) << "expected the second save point";
  EXPECT_FALSE(game->isLevelFail);
  EXPECT_FLOAT_EQ(bar->Value(), 120.0f) << "expected the bar at the save point's value";
  EXPECT_FALSE(animal->isInAir);
  EXPECT_EQ(animal->airtriggerIndex, 0);
  EXPECT_TRUE(SoundManager::instance->playAreaScr->Enabled()) << "expected the play-area sound back on";
  RunFrames(1);
  EXPECT_TRUE(ClipPlaying(game->currentAnimal.Get(), AnimalClip::idle));

  // The next press rebuilds the movement from the save point.
  game->MoveAnimal();
  EXPECT_TRUE(game->tapped);
  EXPECT_FALSE(animal->startFromCheckPoint);
  EXPECT_TRUE(game->alreadyMoved);
  RunFrames(1);
  EXPECT_TRUE(ClipPlaying(game->currentAnimal.Get(), AnimalClip::run));

  // A crash before the first counted zone has no save point: the bar goes back to the start too.
  animal->animalDead = true;
  animal->obstacleCount = 0;
  game->ResumeButtonClicked();
  EXPECT_FLOAT_EQ(bar->Value(), 0.0f) << "expected the bar at the path's start";
}

TEST_F(GameControllerTest, PlayerCallRepeatsAtRandomPausesFromThreeSeconds) {
  BuildRace();
  const AudioClipPtr call = NamedTone("call", 0.5);
  forest[0]->GetComponent<AnimalController>()->animalSoundClip = call;
  // The index counts from 1, so 1 selects forest[0], the animal given the clip above.
  game->currentAnimalIndex = 1;
  StartRace();
  const double built = engine.Time().Now();
  RunToSecondsAfterBuild(120.0);

  std::vector<double> starts;
  // Filtering by source as well as by clip keeps other sounds of the race out of the measured
  // times.
  for (const PlayedSound& sound : Recorder().Played())
    if (sound.clip == "call" && sound.source == "PlayerCalls") starts.push_back(sound.time);
  // Two starts lie at most 10.5 s apart, so two minutes hold at least 12 calls. The limit of 8
  // leaves slack while still proving the repetition.
  ASSERT_GE(starts.size(), 8u) << "expected the call to repeat over two minutes";
  EXPECT_NEAR(starts[0] - built, 3.0, 1e-9) << "expected the first call 3 s after the build";
  for (std::size_t i = 1; i < starts.size(); ++i) {
    // The time between starts includes the clip's own length. With 0.5 s of sound and a silence of
    // 3 to 10 s, starts lie 3.5 to 10.5 s apart, give or take a frame.
    const double pause = starts[i] - starts[i - 1];
    EXPECT_GE(pause, call->Length() + 3.0 - kFrame) << "call " << i;
    EXPECT_LE(pause, call->Length() + 10.0 + kFrame) << "call " << i;
  }
}

TEST_F(GameControllerTest, AnimalWithoutACallStaysSilent) {
  BuildRace();
  StartRace();
  // A first call would come at 3 s, so 20 s is long enough to show that an animal without a clip
  // never begins one.
  RunToSecondsAfterBuild(20.0);
  for (const PlayedSound& sound : Recorder().Played())
    EXPECT_NE(sound.source, "PlayerCalls") << "expected no call, got '" << sound.clip << "'";
}

TEST_F(GameControllerTest, OpponentCallUsesTheModelsClipWhenStarted) {
  BuildRace();
  for (SceneObject* animal : forest)
    animal->GetComponent<AnimalController>()->animalSoundClip = NamedTone(animal->name, 1.0);
  StartRace();
  const std::string expected = forest[game->randomAiAnimalIndex]->name;

  game->PlayAiAnimalSound();
  RunToSecondsAfterBuild(120.0);
  std::vector<double> starts;
  for (const PlayedSound& sound : Recorder().Played()) {
    if (sound.source != "AiCalls") continue;
    EXPECT_EQ(sound.clip, expected) << "expected the opponent's own call";
    starts.push_back(sound.time);
  }
  ASSERT_GE(starts.size(), 8u);
  for (std::size_t i = 1; i < starts.size(); ++i) {
    const double pause = starts[i] - starts[i - 1];
    // The opponent's silence may be as short as 1 s, against 3 s for the player. With a clip of 1
    // s, starts lie 2 to 11 s apart.
    EXPECT_GE(pause, 1.0 + 1.0 - kFrame) << "call " << i;
    EXPECT_LE(pause, 1.0 + 10.0 + kFrame) << "call " << i;
  }
}

TEST_F(GameControllerTest, WinParticlesShowTwoUnitsAboveTheAnimal) {
  BuildRace();
  SceneObject* particles = engine.CreateObject("WinParticles", nullptr, false);
  game->winParticles = particles;
  StartRace();
  RunToSecondsAfterBuild(1.0);

  game->PlayWinParticle();
  EXPECT_TRUE(particles->ActiveSelf());
  // Compares with the animal's position at the moment of the call, as no frame runs in between.
  EXPECT_EQ(particles->Position(), game->currentAnimal->Position() + glm::vec3(0.0f, 2.0f, 0.0f));
}

TEST_F(GameControllerTest, ResultPageOpensAfterItsWait) {
  BuildRace();
  SceneObject* panel = engine.CreateObject("ResultPanel", nullptr, false);
  game->resultPage = panel;
  StartRace();

  // The wait counts from this call. It is made right after StartRace, so the deadline is also 2 s
  // after the build.
  game->ShowResultPage(2.0f);
  RunToSecondsAfterBuild(2.0 - kFrame);
  EXPECT_FALSE(panel->ActiveSelf()) << "expected the page closed before 2 s";
  RunToSecondsAfterBuild(2.0);
  EXPECT_TRUE(panel->ActiveSelf()) << "expected the page open at 2 s";
}
