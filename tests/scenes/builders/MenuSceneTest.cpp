// The real menu scene, built in process from the game's own data by the scene builder and worked by
// script through the UI, as a player's taps reach it.
#include "scenes/InGameSceneFixture.h"

#include "menu/ButtonClickEffect.h"
#include "menu/LevelSelection.h"
#include "menu/MenuAutomation.h"
#include "menu/PageHandler.h"
#include "menu/Upgrade_AfricanAnimals.h"
#include "menu/Upgrade_FarmingAnimals.h"
#include "menu/Upgrade_ForestAnimals.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "race/AnimalAnimations.h"
#include "scenes/builders/MenuScene.h"

#include <glm/gtx/string_cast.hpp>

#include <string>
#include <vector>

namespace {

class MenuSceneTest : public InGameSceneFixture {
protected:
  // The menu automation is added before the tests use it: Menu() and the scripts' /menu paths read
  // the section of the dump that it provides.
  void SetUp() override {
    InGameSceneFixture::SetUp();
    AddMenuAutomation(automation, engine);
    engine.LoadScene(MenuScene::kBuildIndex);
    RunFrames(2);  // the load, then the end of the race parts the showroom animals leave behind
  }

  // Takes a fresh dump on every call, so call it again after each step instead of keeping the
  // result.
  nlohmann::json Menu() const { return automation.Dump()["menu"]; }

  // An unset reference becomes "(missing)", so comparing the lists shows where the gap is and the
  // loop never follows a null.
  static std::vector<std::string> Names(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& object : objects) names.push_back(object ? object->name : "(missing)");
    return names;
  }
};

TEST_F(MenuSceneTest, EachShowroomHoldsItsFamilysAnimalsPricesAndCloseUps) {
  ASSERT_EQ(engine.ActiveSceneName(), "MenuScene") << "expected the menu scene at build position 1";
  const PageHandler* pages = PageHandler::_instance.Get();
  ASSERT_TRUE(pages);
  const std::pair<const Ref<SceneObject>*, AnimalType> showrooms[] = {
      {&pages->upgrade_Forest_Page, AnimalType::forestAnimals},
      {&pages->upgrade_African_Page, AnimalType::africanAnimals},
      {&pages->upgrade_Farming_Page, AnimalType::farmingAnimals}};
  for (const auto& [page, family] : showrooms) {
    const AnimalCatalog::Family& data = Content()->Animals().Of(family);
    // All three pages are read through the shared AnimalShowroom type, so Family() is what tells
    // whether the right showroom sits on each page.
    const AnimalShowroom* showroom = (*page)->GetComponent<AnimalShowroom>();
    ASSERT_TRUE(showroom) << (*page)->name;
    EXPECT_EQ(showroom->Family(), family);
    std::vector<std::string> names;
    std::vector<int> prices;
    for (const AnimalEntry& animal : data.animals) {
      names.push_back(animal.name);
      prices.push_back(animal.price);
    }
    // Whole lists are compared, so the order counts too: a price and its animal are matched only
    // by having the same index.
    EXPECT_EQ(Names(showroom->animalArray), names) << (*page)->name;
    EXPECT_EQ(showroom->animalCostArray, prices) << (*page)->name;
    EXPECT_EQ(showroom->zoomIndex, data.zoomIndex) << (*page)->name;
    for (const Ref<SceneObject>& animal : showroom->animalArray) {
      EXPECT_FALSE(animal->ActiveSelf()) << "expected " << animal->name << " hidden until its page shows it";
      EXPECT_TRUE(animal->GetComponent<AnimalAnimations>()) << animal->name;
    }
  }
  // Relies on the second frame run in SetUp, which lets the race parts that come with the animals
  // be removed.
  EXPECT_TRUE(engine.FindObjectsOfType<RigidBody>(true).empty()) << "expected no race parts in the menu scene";
}

TEST_F(MenuSceneTest, LevelSelectionHoldsOneButtonWithALockPerLevel) {
  const auto* selection = PageHandler::_instance->levelSelectionPage->GetComponent<LevelSelection>();
  ASSERT_EQ(static_cast<int>(selection->levels.size()), Content()->LevelCount());
  // The index counts from 0 and the names from 1, so levels[0] must be Level1Button. The lock has
  // to be the button's second child, Child(1); putting another child before it breaks this check.
  for (std::size_t i = 0; i < selection->levels.size(); ++i) {
    const std::string level = std::to_string(i + 1);
    EXPECT_EQ(selection->levels[i]->Object().name, "Level" + level + "Button");
    EXPECT_EQ(selection->levels[i]->Object().Child(1)->name, "Level" + level + "Lock");
  }
}

TEST_F(MenuSceneTest, EveryButtonCarriesOnePressEffect) {
  // Two effects on one button would both answer a press, the second on top of the first's punch.
  const std::vector<Button*> buttons = engine.FindObjectsOfType<Button>(true);
  // Without this the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(buttons.empty());
  for (const Button* button : buttons) {
    const auto effects = button->Object().GetComponents<ButtonClickEffect>();
    EXPECT_EQ(effects.size(), 1u) << button->Object().name << ": expected one press effect, got " << effects.size();
  }
}

TEST_F(MenuSceneTest, ShownShowroomAnimalIdlesAndTheTallOnesGetTheCloseUp) {
  ASSERT_EQ(Run("click PlayButton\nwait 0.6\nclick AfricanButton\nwait 0.6\n"), 0) << failure;
  const Upgrade_AfricanAnimals* african = Upgrade_AfricanAnimals::_instance.Get();
  ASSERT_TRUE(african);
  // Entry 0 is the animal the page shows when it opens, before any press of the next button.
  const SceneObject& zebra = *african->animalArray[0];
  ASSERT_TRUE(zebra.ActiveInHierarchy());
  EXPECT_TRUE(zebra.GetComponent<ClipPlayer>()->IsPlaying("idle")) << "expected the shown animal to idle";

  const std::vector<int>& zoom = african->zoomIndex;
  ASSERT_FALSE(zoom.empty()) << "expected close-ups for the tall african animals";
  std::string steps;
  // One press moves on by one animal, so starting from 0 it takes as many presses as the first
  // close-up index: an index of 2 gives two clicks, each with 0.6 seconds to settle.
  for (int step = 0; step < zoom.front(); ++step) steps += "click NextAnimalButton\nwait 0.6\n";
  // The extra second gives the camera time to arrive, since the check below compares its position
  // exactly, with no tolerance.
  ASSERT_EQ(Run(steps + "wait 1\n"), 0) << failure;
  EXPECT_EQ(Menu()["showroom"]["animalIndex"], zoom.front());
  const glm::vec3 camera = Camera::Main(engine)->Object().Position();
  EXPECT_EQ(camera, glm::vec3(2.2f, 4.0f, -57.0f)) << "got " << glm::to_string(camera);
}

TEST_F(MenuSceneTest, OnlyTheGridPositionShownCanBePressed) {
  ASSERT_EQ(Run("click PlayButton\nwait 0.6\nclick FarmingButton\nwait 0.6\nclick SelectButton\nwait 0.5\n"), 0)
      << failure;
  // Here the script is meant to fail: Run returns 1 and leaves the reason in failure, which must
  // name the cover lying over the button and not some other cause.
  EXPECT_EQ(Run("click Level11Button\n"), 1);
  EXPECT_NE(failure.find("covered by 'LevelsCoverRight'"), std::string::npos) << failure;

  // The wait of 1.1 seconds lets the grid finish moving before level 11 is pressed, and the frame
  // after the click lets the choice reach the dump.
  ASSERT_EQ(Run("click LevelsNextButton\nwait 1.1\nclick Level11Button\nframes 1\n"), 0) << failure;
  EXPECT_EQ(Menu()["selection"]["levelNumber"], 11) << "expected the press to reach level 11";
  // The mirror case: once the grid has moved on, level 1 is the one under a cover, this time the
  // left one.
  EXPECT_EQ(Run("click Level1Button\n"), 1);
  EXPECT_NE(failure.find("covered by 'LevelsCoverLeft'"), std::string::npos) << failure;

  // The grid is moved back first, then the back button must return to the farming showroom, the
  // page the selection was entered from.
  ASSERT_EQ(Run("click LevelsPreviousButton\nwait 1.1\nclick LevelsBackButton\nwait 0.5\n"
                "expect /menu/page \"farming\"\n"),
            0)
      << failure;
}

TEST_F(MenuSceneTest, SettingsSoundButtonSwitchesTheWholeGamesVolume) {
  // The button is a toggle, so the same click that mutes here restores the volume further down;
  // the frame after it lets the change take effect before the volume is read.
  ASSERT_EQ(Run("click SettingsButton\nwait 0.5\nexpect /menu/page \"settings\"\nclick SoundButton\nframes 1\n"), 0)
      << failure;
  EXPECT_EQ(engine.Facility<AudioSystem>().MasterVolume(), 0.0f);
  ASSERT_EQ(Run("click SoundButton\nframes 1\nclick SettingsBackButton\nframes 1\nexpect /menu/page \"menu\"\n"), 0)
      << failure;
  // Checked after leaving the settings page, so the restored volume must also outlast the page
  // that set it.
  EXPECT_EQ(engine.Facility<AudioSystem>().MasterVolume(), 1.0f);
}

}  // namespace
