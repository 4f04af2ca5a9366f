// How tweens end: with their target, by kill (with or without completing), through handles, and how
// completion callbacks may start and kill tweens during the pass.
#include "platform/tween/TweenFixture.h"

#include <vector>

namespace {

// Starts tweens, runs them part of the way, ends them by one route or another, and then runs on
// past their natural end to see that nothing more moves or calls back. A one-second tween left
// alone ends on its 60th frame, which gives the expected positions. Callbacks write to locals of
// the test by reference, so the counts and lists show which tweens completed and in what order.
class TweenLifetimeTest : public TweenFixture {};

TEST_F(TweenLifetimeTest, TweensEndSilentlyWithTheirTarget) {
  SceneObject& doomed = MakeObject("doomed");
  OpacityProbe* label = doomed.AddComponent<OpacityProbe>();
  SceneObject& survivor = MakeObject("survivor");
  int completions = 0;
  int valueSets = 0;
  TweenHandle move = tweens.MoveLocal(doomed, glm::vec3(5.0f), 1.0f).OnComplete([&] { ++completions; });
  TweenHandle fade = tweens.Fade(*label, 0.0f, 1.0f).OnComplete([&] { ++completions; });
  // The owner is the label, a component of the doomed object, so this tween has to stop although
  // its getter and setter never touch that object.
  TweenHandle value = tweens.Value(
      *label, [] { return 0.0f; }, [&](float) { ++valueSets; }, 1.0f, 1.0f);
  tweens.MoveLocalX(survivor, 1.0f, 1.0f);
  RunFrames(10);
  engine.Destroy(&doomed);
  RunFrames(1);  // the destruction lands at the end of this frame
  // Sampled after the frame in which the destruction lands, as the setter may still run during
  // that frame.
  const int setsBefore = valueSets;
  RunFrames(80);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(value.IsActive());
  EXPECT_EQ(completions, 0) << "a tween whose target is gone never completes";
  EXPECT_EQ(valueSets, setsBefore) << "expected no sets after the owner went, got " << valueSets - setsBefore;
  EXPECT_EQ(survivor.LocalPosition().x, 1.0f) << "the other tweens of the pass run on";
}

TEST_F(TweenLifetimeTest, DestroyingAComponentEndsOnlyTheTweensOnIt) {
  SceneObject& object = MakeObject();
  OpacityProbe* image = object.AddComponent<OpacityProbe>();
  // The fade's target is the component and the move's target is the object, so destroying the
  // component ends only the fade.
  TweenHandle fade = tweens.Fade(*image, 0.0f, 1.0f);
  tweens.MoveLocalX(object, 2.0f, 1.0f);
  RunFrames(10);
  engine.Destroy(image);
  RunFrames(50);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(object.LocalPosition().x, 2.0f);
}

TEST_F(TweenLifetimeTest, KillWithoutCompletingLeavesValuesWhereTheyAre) {
  SceneObject& object = MakeObject();
  SceneObject& other = MakeObject("other");
  int completions = 0;
  tweens.MoveLocalX(object, 1.0f, 1.0f).OnComplete([&] { ++completions; });
  // At frame 15 this tween is still in its 30-frame delay, so the kill must also find tweens that
  // have not begun, and the scale stays at 1.
  tweens.Scale(object, glm::vec3(3.0f), 1.0f).SetDelay(0.5f).OnComplete([&] { ++completions; });
  tweens.MoveLocalX(other, 1.0f, 1.0f).OnComplete([&] { ++completions; });
  RunFrames(15);
  tweens.Kill(object);
  EXPECT_FALSE(tweens.IsTweening(object));
  EXPECT_TRUE(tweens.IsTweening(other));
  RunFrames(60);
  // 15 of 60 frames were run before the kill, which leaves x at a quarter.
  EXPECT_NEAR(object.LocalPosition().x, 0.25f, 1e-5f);
  EXPECT_EQ(object.LocalScale(), glm::vec3(1.0f));
  EXPECT_EQ(other.LocalPosition().x, 1.0f);
  EXPECT_EQ(completions, 1) << "only the other object's tween completes";
}

TEST_F(TweenLifetimeTest, KillCompletingPutsEachTweenOnItsEndThenCallsBack) {
  SceneObject& object = MakeObject();
  std::vector<float> seen;
  tweens.MoveLocalX(object, 4.0f, 1.0f).OnComplete([&] { seen.push_back(object.LocalPosition().x); });
  // Still in its delay: it takes its start, then jumps to the end.
  tweens.Scale(object, glm::vec3(3.0f), 1.0f).SetDelay(5.0f).OnComplete([&] { seen.push_back(object.LocalScale().x); });
  // Endless back-and-forth: its end is the end of a forward leg.
  tweens.MoveLocalY(object, 2.0f, 0.25f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
    seen.push_back(object.LocalPosition().y);
  });
  // A leg lasts 15 frames, so the endless tween is 5 frames into its way back. Completing it must
  // still give 2, not the 0 it is heading for.
  RunFrames(20);
  tweens.Kill(object, true);
  // The callbacks come in the order the tweens were started, and each sees its own end value
  // already applied.
  EXPECT_EQ(seen, (std::vector<float>{4.0f, 3.0f, 2.0f}));
  EXPECT_FALSE(tweens.IsTweening(object));
  RunFrames(60);
  EXPECT_EQ(seen.size(), 3u) << "each callback runs once";
  EXPECT_EQ(object.LocalPosition(), glm::vec3(4.0f, 2.0f, 0.0f));
}

TEST_F(TweenLifetimeTest, TweensStartedByKillCallbacksSurviveTheKill) {
  SceneObject& object = MakeObject();
  // The new tween has the same target as the kill in progress. The kill may only take tweens that
  // existed when it began, or it would end this one too.
  tweens.MoveLocalX(object, 1.0f, 1.0f).OnComplete([&] { tweens.MoveLocalX(object, 0.0f, 0.5f); });
  RunFrames(5);
  tweens.Kill(object, true);
  EXPECT_TRUE(tweens.IsTweening(object));
  // A quarter of a second into the half-second return from 1 to 0 puts x at 0.5.
  RunFrames(15);
  EXPECT_NEAR(object.LocalPosition().x, 0.5f, 1e-5f);
}

TEST_F(TweenLifetimeTest, CompletionCallbackCanStartTheNextTweenOnTheSameTarget) {
  SceneObject& object = MakeObject();
  std::vector<std::int64_t> endedAt;
  // A fader's blink: in, then out, each starting as the last ends.
  tweens.MoveLocalX(object, 1.0f, 0.5f).OnComplete([&] {
    endedAt.push_back(engine.Time().FrameCount());
    EXPECT_EQ(object.LocalPosition().x, 1.0f) << "the callback runs after the end value is applied";
    tweens.MoveLocalX(object, 0.0f, 0.5f).OnComplete([&] { endedAt.push_back(engine.Time().FrameCount()); });
  });
  RunFrames(30);
  EXPECT_TRUE(tweens.IsTweening(object)) << "the follow-up tween is running";
  RunFrames(15);
  EXPECT_NEAR(object.LocalPosition().x, 0.5f, 1e-5f);
  RunFrames(15);
  EXPECT_EQ(object.LocalPosition().x, 0.0f);
  // The second tween takes its full 30 frames from the callback on frame 30; no frame is lost or
  // gained between them.
  EXPECT_EQ(endedAt, (std::vector<std::int64_t>{30, 60}));
}

TEST_F(TweenLifetimeTest, CallbackMayKillTweensAnywhereInThePass) {
  SceneObject& earlier = MakeObject("earlier");
  SceneObject& self = MakeObject("self");
  SceneObject& later = MakeObject("later");
  int lostCompletions = 0;
  tweens.MoveLocalX(earlier, 1.0f, 1.0f).OnComplete([&] { ++lostCompletions; });
  tweens.MoveLocalX(self, 1.0f, 0.5f).OnComplete([&] {
    tweens.Kill(earlier);
    tweens.Kill(later);
    // Must come before the new tweens are started, since they have the same target and the kill
    // would take them as well.
    tweens.Kill(self);
    // Many new tweens at once, to make the list grow while the pass walks it.
    for (int i = 0; i < 100; ++i) tweens.MoveLocalY(self, static_cast<float>(i), 1.0f);
  });
  tweens.MoveLocalX(later, 1.0f, 1.0f).OnComplete([&] { ++lostCompletions; });
  RunFrames(30);
  const float laterAtKill = later.LocalPosition().x;
  // The tweens are updated in the order they were started, so on frame 30 the callback kills this
  // one before its turn. It has moved in 29 frames, hence 29/60.
  EXPECT_NEAR(laterAtKill, 29.0f / 60.0f, 1e-5f) << "a tween killed before its turn does not move that pass";
  RunFrames(60);
  EXPECT_EQ(lostCompletions, 0);
  EXPECT_EQ(later.LocalPosition().x, laterAtKill);
  // All the new tweens write the same coordinate, and the one updated last has the target 99.
  EXPECT_EQ(self.LocalPosition().y, 99.0f) << "the last tween started wins";
}

TEST_F(TweenLifetimeTest, HandleKillsOneTweenAndOutlivesIt) {
  SceneObject& object = MakeObject();
  bool completed = false;
  TweenHandle slide = tweens.MoveLocalX(object, 1.0f, 1.0f).OnComplete([&] { completed = true; });
  TweenHandle grow = tweens.Scale(object, glm::vec3(2.0f), 1.0f);
  RunFrames(30);
  // Kills through the handle and completes, which affects this tween alone; the scale tween on the
  // same object goes on.
  slide.Kill(true);
  EXPECT_TRUE(completed);
  EXPECT_EQ(object.LocalPosition().x, 1.0f);
  EXPECT_TRUE(grow.IsActive());
  RunFrames(60);
  EXPECT_FALSE(grow.IsActive());
  // The handle now refers to a tween that has ended, and these calls must have no effect.
  slide.Kill(true);
  slide.Pause();
  EXPECT_FALSE(slide.IsPaused()) << "a handle on an ended tween does nothing";
}

}  // namespace
