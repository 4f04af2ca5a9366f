// The press effect, driven through the pointer path: a press punches the button's scale and lets it
// settle exactly where it was; presses during a tween, or on a button whose image takes no pointer
// input, do nothing.
#include "platform/ui/UiFixture.h"

#include "menu/ButtonClickEffect.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

class ButtonClickEffectTest : public UiFixture {
protected:
  void SetUp() override { Build(); }

  void Build() {
    button = MakeBox("PlayBtn", MakeCanvas("Canvas"));
    button->SetLocalScale(kRest);
    effect = button->AddComponent<ButtonClickEffect>();
    RunFrames(1);  // the first frame finds the image
  }

  void Press() {
    Push(PointerPhase::Down, kCentre);
    RunFrames(1);
  }
  void Release() {
    Push(PointerPhase::Up, kCentre);
    RunFrames(1);
  }

  // The largest distance of the scale from its rest on x and y over `frames` frames; z must not move.
  float LargestSwing(int frames) {
    float largest = 0.0f;
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      const glm::vec3 scale = button->LocalScale();
      EXPECT_EQ(scale.z, kRest.z) << "expected z untouched, got " << scale.z;
      largest = std::fmax(largest, std::fmax(std::fabs(scale.x - kRest.x), std::fabs(scale.y - kRest.y)));
    }
    return largest;
  }

  static constexpr glm::vec3 kRest{1.0f, 1.0f, 2.0f};
  SceneObject* button = nullptr;
  ButtonClickEffect* effect = nullptr;
};

TEST_F(ButtonClickEffectTest, APressPunchesTheScaleForHalfASecondAndSettlesOnTheRest) {
  Push(PointerPhase::Down, kCentre);
  // The punch starts in the frame that delivers the press and ends 30 frames later.
  const float swing = LargestSwing(31);
  EXPECT_GT(swing, 0.1f) << "expected the press to punch the scale, largest swing " << swing;
  EXPECT_LT(swing, 0.5f) << "expected the swing within the punch amount, got " << swing;
  EXPECT_EQ(button->LocalScale(), kRest) << "expected the rest scale once the punch has run 0.5 s";
  EXPECT_FALSE(Tweens::Of(engine).IsTweening(*button)) << "expected the punch over after 0.5 s";
}

TEST_F(ButtonClickEffectTest, PressesDuringThePunchAreIgnored) {
  Press();
  Release();
  RunFrames(13);  // 0.25 s into the punch, the scale off its rest
  ASSERT_NE(button->LocalScale(), kRest);
  Press();
  Release();
  RunFrames(14);
  // A second punch would have taken the mid-punch scale as its rest and be running still.
  EXPECT_EQ(button->LocalScale(), kRest) << "expected the first punch alone, ending 0.5 s after the first press";
  EXPECT_FALSE(Tweens::Of(engine).IsTweening(*button)) << "expected no punch left running";
}

TEST_F(ButtonClickEffectTest, APressPunchesOnlyAnUntweenedButtonWhoseImageTakesInput) {
  struct Case {
    const char* what;
    std::function<void(SceneObject& button)> setUp;
    bool punches;
  } cases[] = {
      {"nothing else going on", [](SceneObject&) {}, true},
      // A press on a label inside the button comes up to the button's handler.
      {"pressed on its label", [this](SceneObject& b) { MakeBox("Label", &b); }, true},
      {"another tween moving it", [this](SceneObject& b) { Tweens::Of(engine).MoveLocalY(b, 50.0f, 2.0f); }, false},
      {"its image no raycast target, pressed on its label",
       [this](SceneObject& b) {
         b.GetComponent<Image>()->raycastTarget = false;
         MakeBox("Label", &b);
       },
       false},
  };
  for (const Case& c : cases) {
    engine.Destroy(&button->Root());
    Build();
    c.setUp(*button);
    Press();
    const float swing = LargestSwing(20);
    EXPECT_EQ(swing > 0.0f, c.punches) << c.what << ": expected " << (c.punches ? "a punch" : "no punch")
                                       << ", got a largest swing of " << swing;
  }
}

// A full-screen ad or the pause page freezes game time as a button is pressed: the punch runs on, so
// the button settles back at its rest scale behind the ad instead of staying enlarged. While held it
// is drawn pressed.
TEST_F(ButtonClickEffectTest, APressAsTheGameFreezesStillSettlesAndTheButtonLooksPressedWhileHeld) {
  Press();
  EXPECT_TRUE(button->GetComponent<Image>()->pressed);
  engine.Time().SetTimeScale(0.0f);
  RunFrames(31);
  EXPECT_EQ(button->LocalScale(), kRest) << "expected the punch over on unscaled time";
  EXPECT_TRUE(button->GetComponent<Image>()->pressed) << "still held";
  Release();
  EXPECT_FALSE(button->GetComponent<Image>()->pressed);
  engine.Time().SetTimeScale(1.0f);
}

}  // namespace
