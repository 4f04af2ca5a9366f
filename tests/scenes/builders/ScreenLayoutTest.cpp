// Every screen a player goes through, reached by script as taps reach it, read for what looks broken:
// texts out of their boxes or over each other, elements off the screen, buttons without a label or
// with a label that does not stand out. The boot UI's popups lie over the menu and race scenes as in
// a real run. Every screen is read on each screen shape a phone or a tablet has in landscape.
#include "promo/PromoFixture.h"
#include "scenes/ScreenLayout.h"

#include "ads/InternalAdHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "scenes/builders/AdscriptPopups.h"

#include <optional>
#include <string>
#include <vector>

namespace {

struct ScreenShape {
  const char* name;
  glm::vec2 pixels;
};

const ScreenShape kShapes[] = {
    {"wide16by9", {1280, 720}},   {"phone19p5by9", {2340, 1080}}, {"phoneCss19p5by9", {844, 390}},
    {"phone20by9", {2400, 1080}}, {"tablet4by3", {1024, 768}},
};

class ScreenLayoutTest : public PromoFixture, public testing::WithParamInterface<ScreenShape> {
protected:
  void SetUp() override {
    PromoFixture::SetUp();
    UiSystem::Of(engine).SetScreenSize(GetParam().pixels);
  }

  // Runs the script and expects the screen it leaves to read cleanly.
  void ExpectClean(const std::string& screen, const std::string& script = "frames 1") {
    Script(script);
    std::string problems;
    for (const std::string& problem : ScreenLayout::Problems(engine)) problems += "\n  " + problem;
    EXPECT_TRUE(problems.empty()) << "expected the " << screen << " to read cleanly on " << GetParam().name
                                  << ", got:" << problems;
  }

  struct Step {
    const char* screen;
    const char* script;
  };
  void ExpectClean(std::initializer_list<Step> steps) {
    for (const Step& step : steps) ExpectClean(step.screen, step.script);
  }

  // The pictures the remote document names, arrived.
  void PicturesArrived() {
    const auto picture = AdscriptPopups::Plain({0.3f, 0.6f, 0.9f, 1.0f});
    for (Ref<Image>* image : {&ads->MenuAdImage, &ads->ExitAdImage, &ads->MoreGamesImg1, &ads->MoreGamesImg2})
      (*image)->sprite = picture;
    reader->moreGamesIcon1Sprite = reader->moreGamescon2Sprite = picture;
  }
};

TEST_P(ScreenLayoutTest, FirstStartPrivacyPromptOverTheLoadingPage) {
  ads->loadingPage->SetActive(true);
  ads->privacyPopup->SetActive(true);
  ExpectClean("privacy prompt over the loading page");
  ads->privacyPopup->SetActive(false);
  ExpectClean("loading page");
}

TEST_P(ScreenLayoutTest, MenuPagesFromTheMainMenuToTheLevels) {
  OpenMenuScene();
  ExpectClean({{"main menu", "wait 1.5"},
               {"family chooser", "click PlayButton\nwait 2.1"},
               {"forest showroom, owned animal", "click ForestButton\nwait 1.2"},
               {"forest showroom, animal for sale", "click NextAnimalButton\nwait 1.2"},
               {"forest showroom after a buy without coins", "click BuyButton\nwait 0.6"},
               {"african showroom", "click ShowroomBackButton\nwait 2.1\nclick AfricanButton\nwait 1.2"},
               {"african showroom, animal for sale", "click NextAnimalButton\nwait 1.2"},
               {"farming showroom", "click ShowroomBackButton\nwait 2.1\nclick FarmingButton\nwait 1.2"},
               {"level selection", "click SelectButton\nwait 0.6"},
               {"level selection, second position", "click LevelsNextButton\nwait 1.2"},
               {"level selection loading", "click LevelsPreviousButton\nwait 1.2\nclick Level1Button\nwait 0.5"}});
}

TEST_P(ScreenLayoutTest, SettingsWithSoundOnAndOff) {
  OpenMenuScene();
  ExpectClean({{"settings page, sound on", "wait 1.5\nclick SettingsButton\nwait 0.6"},
               {"settings page, sound off", "click SoundButton\nwait 0.6"}});
}

TEST_P(ScreenLayoutTest, TheMediatorsPopupsOverTheMainMenu) {
  reader->moreGamesIconsActive = 1;
  reader->MenuAdActive = 1;
  reader->RateDescriptionText = "Enjoying the race? Give us five stars!";
  reader->ShareDescriptionText = "Share Animal Obstacle Race with your friends!";
  PicturesArrived();
  OpenMenuScene();
  ExpectClean({{"main menu with the icon bar", "wait 1.5"},
               {"free coins popup", "click FreeGiftButton\nwait 0.6"},
               {"free coins popup with a gift taken", "click Like\nwait 0.6"},
               {"more-games pop-up", "click CloseBtn\nwait 0.3\nclick MoreGamesButton\nwait 1"},
               {"rate prompt", "click CloseBtn\nwait 0.3\nclick RateButton\nwait 1.2"},
               {"rate prompt, two stars", "click RateStar2\nwait 0.6"},
               {"rate prompt, five stars", "click RateStar5\nwait 0.6"},
               {"rate prompt closed", "click RateCloseButton\nwait 0.6"}});
  // As the back key opens it.
  ads->exitPopUp->SetActive(true);
  ExpectClean("exit page", "wait 0.6");
  ads->exitPopUp->SetActive(false);
  ads->ShowSharePopup();
  ExpectClean("share prompt", "wait 1.2");
  ads->sharePopup->SetActive(false);
  ads->MenuAd->SetActive(true);
  ExpectClean("menu advertisement", "wait 0.6");
  ads->MenuAd->SetActive(false);
  // As a fresh launch starts it: earlier tests may leave it beyond this build's pictures.
  InternalAdHandler::internalAdIndex = 0;
  ads->internalAdPopup->SetActive(true);
  ExpectClean("in-house advertisement", "wait 0.6");
}

TEST_P(ScreenLayoutTest, RaceScreensFromTheCountdownToEachOutcome) {
  OpenRace(AnimalType::forestAnimals, 1, 1);
  ExpectClean({{"race countdown", "wait 1.5"},
               {"pause page over the countdown", "click PauseButton\nframes 2"},
               {"race", "click ContinueButton\nwait 2.5\nhold\nwait 1"},
               {"race with the water hidden", "click WaterButton\nframes 2"},
               {"crash with the pre-fail countdown", "await result 60\nwait 1"},
               {"level-fail page after the countdown", "wait 5"}});
  EXPECT_EQ(Race()["result"]["title"], "Crashed....");
  EXPECT_FALSE(engine.Find("RewardText")) << "expected no reward shown after a crash";
  // The progress bars and their captions stay on the plate drawn under them.
  const std::optional<UiRect> plate = RectTransform::ScreenRectOf(*engine.Find("HudPlate"));
  ASSERT_TRUE(plate);
  for (const char* name : {"PlayerProgress", "PlayerProgressCaption", "OpponentProgress", "OpponentProgressCaption"}) {
    const std::optional<UiRect> rect = RectTransform::ScreenRectOf(*engine.Find(name));
    ASSERT_TRUE(rect) << name;
    const glm::vec2 low = rect->ToScreen(rect->min), high = rect->ToScreen(rect->max);
    EXPECT_TRUE(low.x >= plate->ToScreen(plate->min).x && high.x <= plate->ToScreen(plate->max).x)
        << name << " reaches past the plate under it";
  }

  OpenRace(AnimalType::forestAnimals, 1, 1);
  ExpectClean({{"crash", "wait 3.2\nhold\nawait result 60\nwait 1"}, {"gave up", "click GiveUpButton\nwait 0.6"}});
  EXPECT_EQ(Race()["result"]["title"], "You gave up.!");

  OpenRace(AnimalType::forestAnimals, 1, 1);
  ExpectClean("opponent won", "letgo\nwait 3.2\nawait result 200\nwait 1");
  EXPECT_EQ(Race()["result"]["title"], "Opponent Won.. You loose");
  EXPECT_FALSE(engine.Find("RewardText")) << "expected no reward shown when the opponent won";

  OpenRace(AnimalType::forestAnimals, 1, 1);
  ExpectClean("win", "autoplay on\nawait result 200\nwait 1");
  EXPECT_EQ(Race()["result"]["title"], "You Won");
  EXPECT_TRUE(engine.Find("RewardText")) << "expected the reward shown on a win";
  ExpectClean("next level loading", "click NextButton\nframes 1");
}

// The prompts' descriptions come from the remote document and may run long: set smaller as they grow,
// they stay in their box, which keeps clear of the title, the stars and the buttons, down to five
// lines at the smallest size.
TEST_P(ScreenLayoutTest, PromptDescriptionsOfAnyLengthStayInTheirBoxClearOfTheRest) {
  const std::string sentence = "Enjoying the race through the forest, the savanna and the farm? ";
  OpenMenuScene();
  Script("wait 1.5");
  for (int sentences : {1, 3, 6, 9}) {
    std::string description;
    for (int i = 0; i < sentences; ++i) description += sentence;
    for (const char* prompt : {"Rate", "Share"}) {
      if (std::string(prompt) == "Rate")
        ads->ShowRatePopup();
      else
        ads->ShowSharePopup();
      // Found under the prompt's panel, shown or not (the rate buttons wait for a star).
      SceneObject& panel =
          *(std::string(prompt) == "Rate" ? ads->ratePopup : ads->sharePopup)->FindChild(std::string(prompt) + "Panel");
      Script("frames 1");
      // As the prompt writes the remote document's text at its first showing.
      panel.FindChild(std::string(prompt) + "Description")->GetComponent<Text>()->text = description;
      ExpectClean(std::string(prompt) + " prompt with " + std::to_string(sentences) + " sentences", "wait 1.2");
      const auto rectOf = [&panel](const std::string& name) -> std::optional<UiRect> {
        const SceneObject* object = panel.FindChild(name);
        return object ? RectTransform::ScreenRectOf(*object) : std::nullopt;
      };
      const std::optional<UiRect> box = rectOf(std::string(prompt) + "Description");
      ASSERT_TRUE(box);
      std::vector<std::string> others = {std::string(prompt) + "Title"};
      if (std::string(prompt) == "Rate") {
        for (const char* name : {"RateStar1", "RateStar5", "RateHint", "RateYesButton", "TapToContinueButton"})
          others.emplace_back(name);
      } else {
        others.insert(others.end(), {"ShareYesButton", "ShareCloseButton"});
      }
      for (const std::string& other : others) {
        const std::optional<UiRect> rect = rectOf(other);
        ASSERT_TRUE(rect) << other;
        const glm::vec2 low = glm::max(box->ToScreen(box->min), rect->ToScreen(rect->min));
        const glm::vec2 high = glm::min(box->ToScreen(box->max), rect->ToScreen(rect->max));
        EXPECT_TRUE(low.x >= high.x || low.y >= high.y) << prompt << ": the description's box meets " << other;
      }
      (std::string(prompt) == "Rate" ? ads->ratePopup : ads->sharePopup)->SetActive(false);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ScreenShape>& shape) { return shape.param.name; });

}  // namespace
