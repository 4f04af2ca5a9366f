// The race scene as the builder makes it from the game data: the controller's wiring, the choice it
// carries, the screen's buttons, and a scene refused for bad data.
#include "scenes/InGameSceneFixture.h"

#include "camera/CameraFollow.h"
#include "camera/ChangeCameras.h"
#include "core/FamilyCodes.h"
#include "menu/ResultPage.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "race/AnimalController.h"
#include "race/LevelController.h"
#include "race/RaceTracker.h"
#include "race/SoundManager.h"
#include "scenes/builders/InGameScene.h"

namespace {

class InGameSceneTest : public InGameSceneFixture {
protected:
  // Dereferences the instance unchecked, so a race must have been opened first.
  GameController& Race() const { return *GameController::instance.Get(); }
};

TEST_F(InGameSceneTest, TheControllerIsWiredToEveryPartOfTheScene) {
  // The choice of level 1 is what the theme and water rows below rely on when they look under
  // allLevels[0].
  OpenRace(AnimalType::forestAnimals, 1, 1);
  RunFrames(1);
  const GameController& race = Race();
  const GameContent& content = *Content();

  for (AnimalType family : FamilyCodes::families) {
    // Farming is the fallback branch, so a family added to FamilyCodes::families would be compared
    // with the farming array until it gets a branch of its own.
    const auto& array = family == AnimalType::forestAnimals    ? race.forestAnimalsArray
                        : family == AnimalType::africanAnimals ? race.africanAnimalsArray
                                                               : race.farmingAnimalsArray;
    const auto& entries = content.Animals().Of(family).animals;
    // This stops the test on a mismatch because the loop below uses one index for both lists.
    ASSERT_EQ(array.size(), entries.size()) << "family " << AnimalCatalog::FamilyKey(family);
    for (std::size_t i = 0; i < entries.size(); ++i)
      EXPECT_EQ(array[i]->name, entries[i].name) << "expected showroom order in " << AnimalCatalog::FamilyKey(family);
  }
  EXPECT_EQ(race.allLevels.size(), static_cast<std::size_t>(content.LevelCount()));
  EXPECT_EQ(race.levelRewards, content.Levels().LevelRewards());

  // The conditions are worked out while the table is built. Where a row asks more than whether its
  // field is set, the field itself is tested first, so a missing part yields false and is not
  // followed.
  const std::pair<const char*, bool> wired[] = {
      {"resultPage", race.resultPage && race.resultPage->GetComponent<ResultPage>()},
      {"pausePage", race.pausePage && !race.pausePage->ActiveSelf()},
      {"countDownImage", bool(race.countDownImage)},
      {"countDownTxt", bool(race.countDownTxt)},
      {"levelNumberText", bool(race.levelNumberText)},
      {"canvusObj", bool(race.canvusObj)},
      {"playerRaceTracker", race.playerRaceTracker && race.playerRaceTracker->isPlayer},
      {"aiRaceTracker", race.aiRaceTracker && race.aiRaceTracker->isAi},
      {"theme", race.theme && race.theme->IsChildOf(*race.allLevels[0])},
      {"water", race.water && race.water->IsChildOf(*race.allLevels[0])},
      {"helpImg", bool(race.helpImg)},
      {"winParticles", race.winParticles && !race.winParticles->ActiveSelf()},
      {"hitParticle", race.hitParticle && !race.hitParticle->ActiveSelf() &&
                          !race.hitParticle->GetComponent<ParticleSystem>()->playOnEnable},
      {"aiAnimalsParentObj", race.aiAnimalsParentObj && race.currentAnimal_AI->IsChildOf(*race.aiAnimalsParentObj)},
      {"playerAudioSrc", bool(race.playerAudioSrc)},
      {"aiAudioSrc", bool(race.aiAudioSrc)},
      {"myAnimalController", bool(race.myAnimalController)},
      {"splinemoveRef", bool(race.splinemoveRef)},
  };
  // EXPECT lets the loop go on after a failure, so one run names every field left unwired.
  for (const auto& [field, ok] : wired) EXPECT_TRUE(ok) << "expected GameController." << field << " wired";

  const ChangeCameras* views = ChangeCameras::instance.Get();
  ASSERT_TRUE(views);
  EXPECT_EQ(views->Object().tag, "MainCamera");
  EXPECT_EQ(Camera::Main(engine), views->GetComponent<Camera>()) << "expected the views on the main camera";
  // The list holds pointers to the fields, so an unset anchor can be told from one that is set but
  // hangs outside the pivot; either fails the check.
  for (const Ref<SceneObject>* anchor :
       {&views->default_Trans, &views->pendulam_Trans, &views->rotator_Trans, &views->spiker_1_Trans,
        &views->hammer_Trans, &views->rotatingPendulam_Trans, &views->spring_Trans, &views->rotatorLong_Trans,
        &views->chain_Trans, &views->finish_Trans})
    EXPECT_TRUE(*anchor && (*anchor)->IsChildOf(*CameraFollow::instance->pivot))
        << "expected every view anchored in the rig";
  // Compares the objects themselves, not their names: the rig must follow the very animal the
  // controller runs.
  EXPECT_EQ(CameraFollow::instance->playerCar.Get(), race.currentAnimal.Get()) << "expected the rig on the player";

  const SoundManager* sounds = SoundManager::instance.Get();
  ASSERT_TRUE(sounds);
  for (const AudioClipPtr* clip : {&sounds->buttonClip, &sounds->winClip, &sounds->failClip, &sounds->rotatorClip,
                                   &sounds->finishlineClip, &sounds->crashClip, &sounds->crashClip2})
    EXPECT_TRUE(*clip && (*clip)->Length() > 0.0) << "expected every sound clip made";
  EXPECT_TRUE(sounds->audioSrc && sounds->playAreaScr && sounds->playAreaScr->loop);
}

// The animal and the level both count from 1, as the controller stores them; the test subtracts 1
// wherever it indexes a list.
struct ChoiceCase {
  AnimalType family;
  int animal;
  int level;
};

class InGameSceneChoiceTest : public InGameSceneTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(InGameSceneChoiceTest, TheControllerObjectCarriesTheChoice) {
  const ChoiceCase& c = GetParam();
  OpenRace(c.family, c.animal, c.level);
  // One frame is run before anything is read, so the checks see the controller after the scene has
  // started.
  RunFrames(1);
  const GameController& race = Race();
  EXPECT_FALSE(GameController::cameFromMenu);
  EXPECT_EQ(race.animaltype, c.family);
  EXPECT_EQ(race.currentAnimalIndex, c.animal);
  EXPECT_EQ(race.currentLevelNumber, c.level);
  EXPECT_EQ(race.levelNumberText->text, "Lvl No  : " + std::to_string(c.level));
  // Animal 6 is entry 5 of its family's list. at() throws if the catalogue has fewer animals than
  // the case asks for, where plain indexing would read past the end.
  const std::string expectedAnimal = Content()->Animals().Of(c.family).animals.at(c.animal - 1).name;
  EXPECT_EQ(race.currentAnimal->name, expectedAnimal);
  // Exactly one level may be active: for level 20 that is index 19, and the other levels must be
  // off.
  for (std::size_t i = 0; i < race.allLevels.size(); ++i)
    EXPECT_EQ(race.allLevels[i]->ActiveSelf(), static_cast<int>(i) == c.level - 1) << "level " << i + 1;
  // The water has to come from the chosen level, not the first one; for level 8 it must hang under
  // allLevels[7].
  EXPECT_TRUE(race.water->IsChildOf(*race.allLevels[static_cast<std::size_t>(c.level - 1)]))
      << "expected the water of the level the race runs";
}

// Each family appears once, with an animal and a level other than the first, so a controller that
// fell back to 1 for either would fail in every case.
INSTANTIATE_TEST_SUITE_P(Choices, InGameSceneChoiceTest,
                         ::testing::Values(ChoiceCase{AnimalType::forestAnimals, 6, 20},
                                           ChoiceCase{AnimalType::africanAnimals, 3, 8},
                                           ChoiceCase{AnimalType::farmingAnimals, 5, 4}));

TEST_F(InGameSceneTest, ThePauseButtonFreezesTheRaceUntilContinue) {
  OpenRace(AnimalType::forestAnimals, 1, 1);
  // The countdown must still show 3 after two seconds of waiting at time scale 0, which also means
  // that the script's wait goes on while the game is frozen. Only the 1 second before the pause
  // and the 2.5 after Continue count, 3.5 in all, and by then it shows 1.
  ASSERT_EQ(Run("wait 1\n"
                "click PauseButton\n"
                "expect /timeScale 0\n"
                "wait 2\n"
                "expect /race/countdown/text \"3\"\n"
                "click ContinueButton\n"
                "expect /timeScale 1\n"
                "wait 2.5\n"
                "expect /race/countdown/text \"1\"\n"),
            0)
      << failure;
  EXPECT_TRUE(Race().isPause == false) << "expected the pause flag cleared by Continue";
}

TEST_F(InGameSceneTest, TheWaterButtonTogglesTheWaterOfTheRace) {
  OpenRace(AnimalType::forestAnimals, 1, 2);
  // Looks the label up and reads its text on each call, so every check sees the current wording
  // and not a copy taken before a click.
  const auto label = [this] { return engine.Find("WaterButtonLabel")->GetComponent<Text>()->text; };
  ASSERT_EQ(Run("wait 1\n"), 0) << failure;
  EXPECT_EQ(label(), "Water on");
  ASSERT_EQ(Run("click WaterButton\n"), 0) << failure;
  // The water is reached through the controller's own reference, which is used both while the
  // object is hidden and once it is back.
  EXPECT_FALSE(Race().water->ActiveSelf()) << "expected the water hidden by the first click";
  EXPECT_EQ(label(), "Water off");
  ASSERT_EQ(Run("click WaterButton\n"), 0) << failure;
  EXPECT_TRUE(Race().water->ActiveSelf()) << "expected the water back after the second";
  EXPECT_EQ(label(), "Water on");
}

TEST_F(InGameSceneTest, WithoutGoodDataTheSceneBuildsNothing) {
  // A second engine, apart from the fixture's, is registered with null content, so nothing the
  // fixture has set up can fill its scene.
  Engine refusing;
  InGameScene::Register(refusing, nullptr);
  refusing.OpenFirstScene(InGameScene::kName);
  refusing.RunFrame(kHeadlessFrameTicks);
  // The scene must still become the active one: this shows that it was opened and left empty, and
  // not that opening it failed.
  EXPECT_EQ(refusing.ActiveSceneName(), InGameScene::kName);
  EXPECT_TRUE(refusing.Objects().empty()) << "expected an empty scene, got " << refusing.Objects().size() << " objects";
}

}  // namespace
