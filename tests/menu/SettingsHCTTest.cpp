/*
 * Opens the settings page of a started menu scene and checks its sound switch and rate button. The
 * sound is switched on by the page's first frame, so tests of it run one frame before pressing.
 * The rate button and coin text are set by the opening itself and are checked without a frame.
 */
#include "menu/MenuFixture.h"

#include <gtest/gtest.h>

class SettingsHCTTest : public MenuFixture {
protected:
  void SetUp() override {
    MenuFixture::SetUp();
    StartMenu();
  }

  float Volume() { return engine.Facility<AudioSystem>().MasterVolume(); }
  bool ShowsSoundOn() const { return settings->soundBtn->sprite == settings->soundOn; }
  bool ShowsSoundOff() const { return settings->soundBtn->sprite == settings->soundOff; }
};

TEST_F(SettingsHCTTest, FirstFrameSwitchesSoundOnAndEachPressFlipsIt) {
  // A menu scene muted before, as the master volume outlives its scene.
  engine.Facility<AudioSystem>().SetMasterVolume(0.0f);
  pages->Open_Settings();
  RunFrames(1);
  EXPECT_EQ(SettingsHCT::_instance.Get(), settings);
  EXPECT_EQ(Volume(), 1.0f);
  EXPECT_TRUE(ShowsSoundOn());

  settings->CheckSound();
  EXPECT_EQ(Volume(), 0.0f);
  EXPECT_TRUE(ShowsSoundOff());

  settings->CheckSound();
  EXPECT_EQ(Volume(), 1.0f);
  EXPECT_TRUE(ShowsSoundOn());
}

TEST_F(SettingsHCTTest, ReopeningThePageDoesNotSwitchTheSoundAgain) {
  pages->Open_Settings();
  RunFrames(1);
  // Mutes the sound, so that a second first-frame switch would show as a volume other than 0.
  settings->CheckSound();
  pages->Open_Menu();
  pages->Open_Settings();
  RunFrames(1);
  EXPECT_EQ(Volume(), 0.0f) << "expected the first-frame switch only once per scene";
}

TEST_F(SettingsHCTTest, AnyOtherSoundValueChangesNothing) {
  pages->Open_Settings();
  RunFrames(1);
  // A value outside the two the switch uses must leave both the volume and the value itself alone.
  settings->soundValue = 7;
  settings->CheckSound();
  EXPECT_EQ(Volume(), 1.0f);
  EXPECT_EQ(settings->soundValue, 7);
}

TEST_F(SettingsHCTTest, RateButtonIsDisabledOnEveryOpeningOnceRated) {
  pages->Open_Settings();
  EXPECT_TRUE(settings->rateBtn->interactable) << "expected the rate button usable before rating";

  Prefs::SetInt("ratedone", 1);
  Prefs::SetInt("totalCoins", 75);
  // Leaves and reopens the page, because the stored rating is read on opening.
  pages->Open_Menu();
  pages->Open_Settings();
  EXPECT_FALSE(settings->rateBtn->interactable);
  EXPECT_EQ(settings->coinsText->text, "75");
}
