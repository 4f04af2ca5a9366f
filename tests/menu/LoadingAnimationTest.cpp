// The loading overlay: the steps of its text cycle, the spinner's turn, and what hiding, showing and
// a frozen time scale do to them.
#include "support/EngineFixture.h"

#include "menu/LoadingAnimation.h"
#include "platform/object/EulerAngles.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// The component sits on the overlay itself, with the spinner and the text as children, so hiding
// the overlay stops the component too. `framesRun` counts only the frames run through
// `TextChanges`; frames run directly with `RunFrames` are not in it.
class LoadingAnimationTest : public EngineFixture {
protected:
  void SetUp() override {
    overlay = engine.CreateObject("Loading");
    loading = overlay->AddComponent<LoadingAnimation>();
    spinner = engine.CreateObject("Spinner", overlay);
    text = engine.CreateObject("LoadingText", overlay)->AddComponent<Text>();
    // Starts empty so that the first "Loading" counts as a change.
    text->text = "";
    loading->LoadingText = text;
    loading->rotator = spinner;
  }

  // Each change of the text over `frames` frames, with the frame (counted from the first) it came in.
  std::vector<std::pair<int, std::string>> TextChanges(int frames) {
    // Compares the text after each frame with the last one seen, so a text that stays the same
    // adds nothing. Frame numbers carry on from one call to the next within a test.
    std::vector<std::pair<int, std::string>> changes;
    std::string shown = text->text;
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames(1);
      ++framesRun;
      if (text->text == shown) continue;
      shown = text->text;
      changes.emplace_back(framesRun, shown);
    }
    return changes;
  }

  // The spinner's turn about its z axis, in (-180, 180] degrees.
  float SpinnerDegrees() const {
    // Maps the upper half of the circle to negative angles, so a clockwise turn read as 310 comes
    // back as -50.
    const float z = EulerFromQuat(spinner->LocalRotation()).z;
    return z > 180.0f ? z - 360.0f : z;
  }

  SceneObject* overlay = nullptr;
  LoadingAnimation* loading = nullptr;
  SceneObject* spinner = nullptr;
  Text* text = nullptr;
  int framesRun = 0;
};

// Lists the changes for failure messages, for example { 2:"Loading" 14:"Loading." }.
std::string Describe(const std::vector<std::pair<int, std::string>>& changes) {
  std::string out;
  for (const auto& [frame, shown] : changes) out += " " + std::to_string(frame) + ":\"" + shown + "\"";
  return "{" + out + " }";
}

TEST_F(LoadingAnimationTest, TheDotsCountUpOneIntervalApartAndTheFullRowHoldsTwoIntervals) {
  const std::vector<std::string> steps{"Loading", "Loading.", "Loading..", "Loading..."};
  const auto changes = TextChanges(200);
  // Must stop the test when it fails, because the gap loop below reads up to `changes[8]`. Nine
  // changes span two cycles of about 60 frames each, well inside the 200 frames run.
  ASSERT_GE(changes.size(), 9u) << "expected two full cycles in 200 frames, got " << Describe(changes);
  // The cycle's one-frame wait comes before its first step; 0.2 s is 12 frames.
  EXPECT_LE(changes[0].first, 2) << "expected \"Loading\" within a frame of the first, got " << Describe(changes);
  for (std::size_t i = 0; i < changes.size(); ++i)
    EXPECT_EQ(changes[i].second, steps[i % steps.size()]) << "change " << i << " of " << Describe(changes);
  // Eight gaps cover two whole cycles, including both returns from "Loading..." to "Loading" at
  // changes 4 and 8.
  for (std::size_t i = 1; i < 9; ++i) {
    const int gap = changes[i].first - changes[i - 1].first;
    // Each fourth change goes back to "Loading", so the gap before it is the time the full row was
    // held: two intervals of 12 frames, with one frame more allowed.
    if (i % steps.size() == 0) {
      EXPECT_GE(gap, 24) << "expected \"Loading...\" held two intervals and a frame, got " << gap << " frames";
      EXPECT_LE(gap, 25) << "expected \"Loading...\" held two intervals and a frame, got " << gap << " frames";
    } else {
      EXPECT_EQ(gap, 12) << "expected change " << i << " one interval after the last, got " << gap << " frames";
    }
  }
}

TEST_F(LoadingAnimationTest, TheSpinnerTurnsFiveHundredDegreesASecondClockwise) {
  // Six frames of 1/60 s make 0.1 s, and 500 degrees a second over that time is 50, negative
  // because the turn is clockwise.
  RunFrames(6);
  EXPECT_NEAR(SpinnerDegrees(), -50.0f, 1e-3) << "expected -50 degrees after 0.1 s, got " << SpinnerDegrees();
  const glm::vec3 tilt = EulerFromQuat(spinner->LocalRotation());
  // An angle a hair below 360 is as good as no turn; `std::remainder` folds it to just below 0 so
  // that it passes.
  EXPECT_NEAR(std::remainder(tilt.x, 360.0f), 0.0f, 1e-3) << "expected no turn about x, got " << tilt.x;
  EXPECT_NEAR(std::remainder(tilt.y, 360.0f), 0.0f, 1e-3) << "expected no turn about y, got " << tilt.y;
}

TEST_F(LoadingAnimationTest, ShownAgainTheSpinnerTurnsButTheTextCycleStaysStopped) {
  TextChanges(20);  // "Loading." since frame 14
  overlay->SetActive(false);
  const float hiddenAt = SpinnerDegrees();
  RunFrames(30);
  EXPECT_EQ(SpinnerDegrees(), hiddenAt) << "expected a hidden spinner to hold still";

  overlay->SetActive(true);
  // 120 frames are about two full cycles, so a cycle that had started again could not go
  // unnoticed.
  const auto changes = TextChanges(120);
  EXPECT_TRUE(changes.empty()) << "expected the text cycle not started again, got " << Describe(changes);
  EXPECT_EQ(text->text, "Loading.");
  EXPECT_NE(SpinnerDegrees(), hiddenAt) << "expected the spinner to turn again once shown";
}

TEST_F(LoadingAnimationTest, AFrozenTimeScaleStopsTheSpinnerAndTheText) {
  TextChanges(20);
  // Frames still run at time scale 0 but game time stands still, so anything that counted frames
  // or real time would show up below.
  engine.Time().SetTimeScale(0.0f);
  const float frozenAt = SpinnerDegrees();
  const auto changes = TextChanges(120);
  EXPECT_TRUE(changes.empty()) << "expected the text to wait for game time, got " << Describe(changes);
  EXPECT_EQ(SpinnerDegrees(), frozenAt) << "expected the spinner to turn by game time";
}

}  // namespace
