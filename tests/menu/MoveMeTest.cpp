// The slide-in of a row of buttons (start times, curve, only x moving, showing again mid-slide) and
// the fade of the row's opacity group.
#include "support/EngineFixture.h"

#include "menu/MoveMe.h"
#include "platform/log/LogCapture.h"
#include "platform/tween/Ease.h"
#include "platform/ui/OpacityGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// `SetUp` leaves the row hidden so that a test can set the mover's fields before `Show` starts the
// slide and the fade. The table tests call `SetUp` again for each case: that adds a new row and
// points the members at it, while the earlier rows stay in the engine.
class MoveMeTest : public EngineFixture {
protected:
  // The row, hidden, with three buttons at x 100, 200, 300 and y 10, 20, 30.
  void SetUp() override {
    row = engine.CreateObject("Row", nullptr, false);
    group = row->AddComponent<OpacityGroup>();
    mover = row->AddComponent<MoveMe>();
    for (int i = 0; i < 3; ++i) {
      SceneObject* object = engine.CreateObject("Btn" + std::to_string(i), row);
      object->SetLocalPosition(kRest[i]);
      mover->button.push_back(object);
    }
  }

  glm::vec3 At(int i) const { return mover->button[static_cast<std::size_t>(i)]->LocalPosition(); }
  void Show() { row->SetActive(true); }

  // Runs until the fade ends; the number of frames that took, or -1 if it has not ended in 3 s.
  int FramesUntilFadeEnds() {
    // Needs a fade already started by `Show`; without one `_isFading` is false and the answer is 1
    // at once. The limit of 180 frames is 3 s at 1/60 s a frame.
    for (int frame = 1; frame <= 180; ++frame) {
      RunFrames(1);
      if (!mover->_isFading) return frame;
    }
    return -1;
  }

  // Each button has its own x and y, so a slide that ended on a neighbour's place would be
  // noticed.
  static inline const glm::vec3 kRest[3] = {{100.0f, 10.0f, 0.0f}, {200.0f, 20.0f, 0.0f}, {300.0f, 30.0f, 0.0f}};
  SceneObject* row = nullptr;
  OpacityGroup* group = nullptr;
  MoveMe* mover = nullptr;
};

TEST_F(MoveMeTest, ThreeButtonsStartSlidingAtFiftyHundredAndHundredFiftyMilliseconds) {
  Show();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(At(i).x, -1000.0f) << "button " << i << ": expected to stand at x -1000 at once, got " << At(i).x;

  // Frames are 1/60 s: the slide of button i starts at frame 3 (i + 1).
  std::vector<int> firstMovedFrame(3, -1);
  for (int frame = 1; frame <= 60; ++frame) {
    RunFrames(1);
    for (int i = 0; i < 3; ++i) {
      // The test for a negative value keeps the first frame found; -1 left at the end means the
      // button never moved. In the frame where a slide starts the button still stands at -1000, so
      // movement shows one frame later: 3, 6 and 9 become 4, 7 and 10.
      if (firstMovedFrame[i] < 0 && At(i).x != -1000.0f) firstMovedFrame[i] = frame;
      EXPECT_EQ(At(i).y, kRest[i].y) << "button " << i << ": expected only x to move";
    }
  }
  EXPECT_EQ(firstMovedFrame, (std::vector<int>{4, 7, 10})) << "expected each slide under way one frame after its start";
}

TEST_F(MoveMeTest, EachSlideFollowsItsCurveForItsTimeAndEndsOnTheButtonsOwnX) {
  // Set before `Show`, since showing the row is what sets up the slides.
  mover->easetype = Ease::OutQuad;
  mover->time = 0.4f;
  Show();
  RunSeconds(0.05 + 0.2);  // halfway through the first slide
  // The way from -1000 to the first button's 100 is 1100 long. `OutQuad` has covered 0.75 of it at
  // half time, which puts the button at -175.
  const float halfway = -1000.0f + 1100.0f * EaseValue(Ease::OutQuad, 0.5f);
  EXPECT_NEAR(At(0).x, halfway, 1e-3) << "expected the first button halfway along its curve";
  RunSeconds(0.2);
  EXPECT_EQ(At(0).x, kRest[0].x) << "expected the first slide over after 0.4 s";
  // The third slide starts at 0.15 s and takes 0.4 s, so at 0.45 s it is still moving; the 0.1 s
  // run next brings it to its end at 0.55 s.
  EXPECT_NE(At(2).x, kRest[2].x) << "expected the last slide still under way";
  RunSeconds(0.1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(At(i), kRest[i]) << "button " << i << ": expected back at its own position";
}

TEST_F(MoveMeTest, ARowShownAgainMidSlideSlidesBackToTheSamePlaces) {
  Show();
  // After 12 frames all three slides have begun, at frames 3, 6 and 9. A mover that took the
  // present positions as the resting places on the next show would end in the wrong spots.
  RunFrames(12);
  row->SetActive(false);
  RunFrames(2);
  Show();
  EXPECT_EQ(At(0).x, -1000.0f) << "expected the slide to start over";
  RunSeconds(0.8);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(At(i), kRest[i]) << "button " << i << ": expected its own position, not where the last slide stood";
}

TEST_F(MoveMeTest, TheGroupFadeStartsFromItsTypeAndRunsAtTheSpeedItsDurationGives) {
  using F = MoveMe::eFadeType;
  // `alphaAfterHalfASecond` is the mover's own value and `groupAfterHalfASecond` what the row
  // displays. They differ only when the fade is not started on show: the alpha is then set to 0,
  // but the group keeps its opacity of 1.
  struct Case {
    const char* what;
    F type;
    float fadingDuration;
    bool startOnShow;
    float fadeSpeed;
    float alphaAfterHalfASecond;
    float groupAfterHalfASecond;
  } cases[] = {
      {"fade out over 1 s", F::fade_out, 1.0f, true, 1.0f, 0.5f, 0.5f},
      {"fade in over 2 s", F::fade_in, 2.0f, true, 0.5f, 0.25f, 0.25f},
      {"fading duration 0 keeps the speed", F::fade_in, 0.0f, true, 1.0f, 0.5f, 0.5f},
      {"not started on show", F::fade_in, 1.0f, false, 1.0f, 0.0f, 1.0f},
      {"neither in nor out", static_cast<F>(2), 1.0f, true, 1.0f, 0.3f, 0.3f},
  };
  for (const Case& c : cases) {
    SetUp();
    mover->fadeType = c.type;
    mover->fadingDuration = c.fadingDuration;
    mover->_startFadeOnShow = c.startOnShow;
    // A marker for the starting value: fading in replaces it with 0 and fading out with 1, while a
    // type that is neither leaves it at 0.3.
    mover->_alpha = 0.3f;
    Show();
    // The speed is 1 divided by the duration, so 2 s gives 0.5 and an alpha of 0.25 after half a
    // second. A duration of 0 cannot be divided by and leaves the speed at 1.
    EXPECT_EQ(mover->fadeSpeed, c.fadeSpeed)
        << c.what << ": expected speed " << c.fadeSpeed << ", got " << mover->fadeSpeed;
    EXPECT_EQ(mover->_isFading, c.startOnShow) << c.what;
    RunSeconds(0.5);
    EXPECT_NEAR(mover->_alpha, c.alphaAfterHalfASecond, 1e-4)
        << c.what << ": expected alpha " << c.alphaAfterHalfASecond << ", got " << mover->_alpha;
    EXPECT_NEAR(group->Opacity(), c.groupAfterHalfASecond, 1e-4)
        << c.what << ": expected group opacity " << c.groupAfterHalfASecond << ", got " << group->Opacity();
  }
}

TEST_F(MoveMeTest, AFadeEndsNearItsTargetRunsItsCompletionOnceAndKeepsTheLastAlpha) {
  using F = MoveMe::eFadeType;
  // Both bounds are exclusive. A fade counts as over within 0.05 of its target, so fading out ends
  // a little above 0 and fading in a little below 1.
  struct Case {
    F type;
    float lowest;
    float highest;
  } cases[] = {{F::fade_out, 0.0f, 0.05f}, {F::fade_in, 0.95f, 1.0f}};
  for (const Case& c : cases) {
    SetUp();
    // The completion holds references to these two loop variables, while its row outlives the loop
    // pass in the engine. That holds up only because a finished fade never runs its completion
    // again.
    int completions = 0;
    float groupAtCompletion = -1.0f;
    mover->fadeType = c.type;
    mover->_startFadeOnShow = true;
    mover->onCompleteEvent.push_back([&] {
      ++completions;
      groupAtCompletion = group->Opacity();
    });
    Show();
    const int frames = FramesUntilFadeEnds();
    // 0.95 of the way at 1 per second: 57 frames, give or take the rounding of the sums.
    EXPECT_GE(frames, 57) << "expected the fade to end after 0.95 s, got " << frames << " frames";
    EXPECT_LE(frames, 58) << "expected the fade to end after 0.95 s, got " << frames << " frames";
    EXPECT_EQ(completions, 1) << "expected the completion run once, got " << completions;
    EXPECT_GT(mover->_alpha, c.lowest) << "expected the last alpha kept, not snapped";
    EXPECT_LT(mover->_alpha, c.highest) << "expected the last alpha kept, not snapped";
    EXPECT_EQ(group->Opacity(), mover->_alpha) << "expected the last alpha on the group";
    // On the last frame the completion runs before the new alpha reaches the group, so a handler
    // that reads the opacity sees the value of the frame before.
    EXPECT_NE(groupAtCompletion, mover->_alpha) << "expected the last alpha applied after the completion ran";
    RunSeconds(1.0);
    EXPECT_EQ(completions, 1) << "expected no further completion once the fade is over";
    EXPECT_EQ(group->Opacity(), mover->_alpha) << "expected the group to stay where the fade ended";
  }
}

TEST_F(MoveMeTest, WithoutAGroupTheRowWarnsAndStillSlidesIn) {
  LogCapture log;
  engine.Destroy(group);
  // Gives the destroyed group a frame to go before the row is shown and looks for it.
  RunFrames(1);
  mover->_startFadeOnShow = true;
  int completions = 0;
  mover->onCompleteEvent.push_back([&] { ++completions; });
  Show();
  // Read before any frame has run, so the warning comes from showing the row and not from the
  // fade's updates.
  EXPECT_EQ(log.Lines(spdlog::level::warn).size(), 1u) << "expected one warning about the missing group";
  // One second is enough for the slides and the fade to finish, so the completion count below
  // tells whether the fade ran on without a group.
  RunSeconds(1.0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(At(i), kRest[i]) << "button " << i << ": expected slid in";
  EXPECT_EQ(completions, 1) << "expected the fade to run its course without a group to show it";
}

}  // namespace
