// The pulse on one button of a set: which button, the scale's back-and-forth, and the rest scale
// after the set is hidden.
#include "support/EngineFixture.h"

#include "menu/RandomButtonsTween.h"
#include "platform/os/Random.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Works on a hidden set of three buttons; each change from hidden to shown makes the component
// choose a button and start its pulse.
class RandomButtonsTweenTest : public EngineFixture {
protected:
  void SetUp() override {
    // A fixed seed makes the sequence of choices the same on each run.
    Random::Seed(7);
    // Created inactive, so that the buttons are in the list before the first showing chooses among
    // them.
    set = engine.CreateObject("Buttons", nullptr, false);
    pulse = set->AddComponent<RandomButtonsTween>();
    for (int i = 0; i < 3; ++i) {
      SceneObject* button = engine.CreateObject("Btn" + std::to_string(i), set);
      button->SetLocalScale(kScale);
      pulse->buttons.push_back(button);
    }
  }

  SceneObject* Button(int i) const { return pulse->buttons[static_cast<std::size_t>(i)].Get(); }
  // Shows and hides the set until button `index` is the one chosen, and leaves it shown.
  void ShowUntilChosen(int index) {
    // The chosen index can't be set from here, so showings are repeated until it comes up. FAIL
    // returns from the function, which therefore has to return void.
    for (int tries = 0; tries < 100; ++tries) {
      set->SetActive(true);
      if (pulse->randomNum == index) return;
      set->SetActive(false);
    }
    FAIL() << "expected button " << index << " chosen within 100 showings";
  }

  // The z of 3 differs from the reset scale of 1, so a reset shows even on a button whose x and y
  // are back at 1.
  static constexpr glm::vec3 kScale{1.0f, 1.0f, 3.0f};
  SceneObject* set = nullptr;
  RandomButtonsTween* pulse = nullptr;
};

TEST_F(RandomButtonsTweenTest, EachShowingChoosesEveryButtonSometimesAndNoneOutsideTheSet) {
  std::set<int> chosen;
  for (int i = 0; i < 200; ++i) {
    set->SetActive(true);
    ASSERT_GE(pulse->randomNum, 0);
    ASSERT_LT(pulse->randomNum, 3) << "expected an index in [0, 3), got " << pulse->randomNum;
    chosen.insert(pulse->randomNum);
    set->SetActive(false);
  }
  EXPECT_EQ(chosen, (std::set<int>{0, 1, 2})) << "expected all three buttons chosen in 200 showings";
}

TEST_F(RandomButtonsTweenTest, TheChosenButtonPulsesToOnePointTwoAndBackForEver) {
  ShowUntilChosen(1);
  // Earlier showings may have reset a button to (1, 1, 1): compare with the scales it started from.
  const glm::vec3 start[3] = {Button(0)->LocalScale(), Button(1)->LocalScale(), Button(2)->LocalScale()};
  RunSeconds(0.25);
  // One leg from 1.0 to 1.2 lasts 0.5 s, so 0.25 s is its midpoint. The curve is checked here
  // because the later samples fall on the ends of legs, where the easing makes no difference.
  const float inBack = 1.0f + 0.2f * EaseValue(Ease::InBack, 0.5f);
  EXPECT_NEAR(Button(1)->LocalScale().x, inBack, 1e-4) << "expected the ease-in-back curve halfway";
  struct Sample {
    double after;
    float xy;
  } samples[] = {{0.25, 1.2f}, {0.5, 1.0f}, {0.5, 1.2f}, {5.0, 1.2f}};
  // The waits add up: the samples fall at 0.5, 1.0, 1.5 and 6.5 s after the showing. The last is
  // the end of the 13th leg, an odd one, so the scale is at 1.2 again.
  for (const Sample& sample : samples) {
    RunSeconds(sample.after);
    const glm::vec3 scale = Button(1)->LocalScale();
    EXPECT_NEAR(scale.x, sample.xy, 1e-4) << "expected x " << sample.xy << ", got " << scale.x;
    EXPECT_NEAR(scale.y, sample.xy, 1e-4) << "expected y " << sample.xy << ", got " << scale.y;
    EXPECT_EQ(scale.z, start[1].z) << "expected z untouched, got " << scale.z;
  }
  for (int other : {0, 2})
    EXPECT_EQ(Button(other)->LocalScale(), start[other]) << "button " << other << ": expected to stand still";
}

TEST_F(RandomButtonsTweenTest, APulseOnButtonTwoThatIsHiddenLeavesItAtScaleOne) {
  ShowUntilChosen(2);
  RunSeconds(0.3);
  set->SetActive(false);
  // Checked before another frame runs, so the reset has to happen within SetActive(false) itself.
  EXPECT_EQ(Button(2)->LocalScale(), glm::vec3(1.0f)) << "expected scale (1, 1, 1) at once";
  RunSeconds(1.0);
  EXPECT_EQ(Button(2)->LocalScale(), glm::vec3(1.0f)) << "expected the pulse stopped, not just reset";
  EXPECT_FALSE(Tweens::Of(engine).IsTweening(*Button(2)));
}

}  // namespace
