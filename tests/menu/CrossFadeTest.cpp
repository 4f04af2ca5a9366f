// The fader's opacity over time: the delayed fade-in, the blink, hiding and showing, the time scale,
// and the full-screen fade.
#include "support/EngineFixture.h"

#include "menu/CrossFade.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Sample {
  double atSeconds;
  float opacity;
};

class CrossFadeTest : public EngineFixture {
protected:
  // A faded element with only an image, made active (so its fade-in is due `delayTime` from now).
  CrossFade* MakeFader(bool loop) {
    object = engine.CreateObject("Blink");
    image = object->AddComponent<Image>();
    fader = object->AddComponent<CrossFade>();
    fader->loop = loop;
    return fader;
  }

  // Runs to each sample time (seconds from the start of the test) and checks the image there.
  void ExpectOpacities(const std::vector<Sample>& samples, float tolerance = 1e-4f) {
    for (const Sample& sample : samples) {
      RunSeconds(sample.atSeconds - now);
      now = sample.atSeconds;
      EXPECT_NEAR(image->Opacity(), sample.opacity, tolerance)
          << "at " << sample.atSeconds << " s expected opacity " << sample.opacity << ", got " << image->Opacity();
    }
  }
  void Advance(double seconds) {
    RunSeconds(seconds);
    now += seconds;
  }

  SceneObject* object = nullptr;
  Image* image = nullptr;
  CrossFade* fader = nullptr;
  double now = 0.0;
};

TEST_F(CrossFadeTest, AFaderStartsTransparentAndFadesInOnceAfterItsDelay) {
  MakeFader(false);
  EXPECT_EQ(image->Opacity(), 0.0f) << "expected transparent at once on activation";
  ExpectOpacities({{0.5, 0.0f}, {0.75, 0.5f}, {1.0, 1.0f}, {3.0, 1.0f}});
}

TEST_F(CrossFadeTest, ALoopingFaderBlinksWithItsWaitBetweenFadeInAndFadeOut) {
  MakeFader(true);
  // In 0.5-1.0, opaque until 1.5 (the wait counts from the start of the fade-in), out by 2.0, and
  // in again at once. The fade-in due with the last frame of a fade-out replaces it a frame short of
  // transparent, so the blink is held to within a frame's worth of opacity.
  ExpectOpacities({{0.75, 0.5f},
                   {1.0, 1.0f},
                   {1.5, 1.0f},
                   {1.75, 0.5f},
                   {2.0, 0.0f},
                   {2.25, 0.5f},
                   {2.5, 1.0f},
                   {3.0, 1.0f},
                   {3.25, 0.5f},
                   {3.5, 0.0f},
                   {3.75, 0.5f}},
                  0.04f);
}

TEST_F(CrossFadeTest, ATextIsFadedRatherThanTheImageBesideIt) {
  SceneObject* label = engine.CreateObject("Label");
  Image* backing = label->AddComponent<Image>();
  Text* text = label->AddComponent<Text>();
  label->AddComponent<CrossFade>();
  RunSeconds(0.75);
  EXPECT_NEAR(text->Opacity(), 0.5f, 1e-4) << "expected the text half faded in, got " << text->Opacity();
  EXPECT_EQ(backing->Opacity(), 1.0f) << "expected the image left alone, got " << backing->Opacity();
}

TEST_F(CrossFadeTest, FadesRunOnUnscaledTimeButTheWaitsBetweenThemOnGameTime) {
  MakeFader(true);
  Advance(0.75);
  engine.Time().SetTimeScale(0.0f);
  ExpectOpacities({{1.0, 1.0f}});  // the running fade-in finishes on a frozen screen
  ExpectOpacities({{4.0, 1.0f}});  // but the fade-out waits for game time
  // The fade-out, due at 1.5 s of game time, comes 0.75 s after game time runs again.
  engine.Time().SetTimeScale(1.0f);
  ExpectOpacities({{4.7, 1.0f}, {5.0, 0.5f}});

  // Frozen from the start, the first fade-in never comes.
  SceneObject* frozen = engine.CreateObject("Frozen");
  Image* frozenImage = frozen->AddComponent<Image>();
  frozen->AddComponent<CrossFade>();
  engine.Time().SetTimeScale(0.0f);
  RunSeconds(2.0);
  EXPECT_EQ(frozenImage->Opacity(), 0.0f) << "expected no fade-in while game time stands still";
}

TEST_F(CrossFadeTest, ALoopingFaderShownAgainStartsTransparentAndFadesInAfterItsDelay) {
  MakeFader(true);
  // Hidden during a fade-out, while its next fade-in (due at 2.0) is pending.
  Advance(1.6);
  object->SetActive(false);
  // From 0.8 back up to opaque in 0.5 s, and resting there.
  ExpectOpacities({{1.85, 0.9f}, {2.1, 1.0f}, {2.5, 1.0f}});
  object->SetActive(true);
  EXPECT_EQ(image->Opacity(), 0.0f) << "expected transparent at once when shown again";
  ExpectOpacities({{2.75, 0.0f}, {3.0, 0.0f}, {3.25, 0.5f}, {3.5, 1.0f}, {4.0, 1.0f}, {4.25, 0.5f}});
}

TEST_F(CrossFadeTest, FadeScreenInShowsTheImageAndFadesItOutASecondLater) {
  SceneObject* screen = engine.CreateObject("ScreenFade", nullptr, false);
  image = screen->AddComponent<Image>();
  CrossFade* screenFader = screen->AddComponent<CrossFade>();
  screenFader->FadeScreenIn();
  EXPECT_TRUE(screen->ActiveSelf()) << "expected the screen image shown";
  EXPECT_EQ(CrossFade::instance.Get(), screenFader) << "expected the fader made last as the instance";
  // Its own fade-in, due 0.5 s after it is shown, takes over the screen fade-in a frame short of
  // its end and completes it.
  ExpectOpacities({{0.25, 0.5f}, {1.0, 1.0f}, {1.25, 0.5f}, {1.5, 0.0f}, {3.0, 0.0f}}, 0.01f);
}

}  // namespace
