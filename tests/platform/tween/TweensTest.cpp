// What the tween facility animates, how starts, eases and loops shape it, and which clock drives it.
#include "platform/tween/TweenFixture.h"

#include "platform/object/EulerAngles.h"

#include <glm/gtc/epsilon.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs the tween facility on a real engine and compares positions, angles, scales and opacities
// with values worked out by hand at chosen frames. A tween is started by a call on the facility
// and shaped by chained calls for ease, delay, loops, start value and clock. Each frame moves it
// on by a sixtieth of a second, so a one-second tween is half way after 30 frames. Points on the
// way are compared with a tolerance, while ends are mostly compared exactly. The punch tests run
// one body over three kinds of punch.
class TweensTest : public TweenFixture {};

// An angle within half a turn of 0, for comparing euler angles read back in [0, 360).
float Signed(float degrees) { return std::remainder(degrees, 360.0f); }

TEST_F(TweensTest, MoveReachesWorldPositionUnderAMovedParent) {
  SceneObject& parent = MakeObject("parent");
  parent.SetPosition({10.0f, 0.0f, 0.0f});
  SceneObject* child = engine.CreateObject("child", &parent);
  // The child starts at 10 in the world and 0 under its parent. Half way it is at 15 in the world,
  // which is 5 locally; a tween that took 20 as a local target would be at 10.
  tweens.Move(*child, {20.0f, 4.0f, 0.0f}, 1.0f);
  RunFrames(30);
  EXPECT_NEAR(child->Position().x, 15.0f, 1e-4f);
  EXPECT_NEAR(child->LocalPosition().x, 5.0f, 1e-4f) << "the world position moves, not the local one";
  RunFrames(30);
  EXPECT_NEAR(child->Position().x, 20.0f, 1e-5f);
  EXPECT_NEAR(child->Position().y, 4.0f, 1e-5f);
}

TEST_F(TweensTest, LocalTweensEndExactlyOnTheirTargets) {
  SceneObject& object = MakeObject();
  // Most of these numbers have no exact float form, so start plus difference could miss the target
  // by a rounding error. The checks below demand the target value itself.
  object.SetLocalPosition({0.1f, 0.2f, 0.3f});
  object.SetLocalScale({0.3f, 0.7f, 1.1f});
  // This ease is past the target shortly before it lands, and the last frame still has to give
  // exactly the target.
  tweens.MoveLocal(object, {0.7f, -0.3f, 0.9f}, 0.5f).SetEase(Ease::OutBack);
  tweens.Scale(object, {1.3f, 0.1f, 2.7f}, 0.5f).SetEase(Ease::InOutSine);
  RunFrames(29);
  EXPECT_NE(object.LocalPosition(), glm::vec3(0.7f, -0.3f, 0.9f));
  RunFrames(1);
  EXPECT_EQ(object.LocalPosition(), glm::vec3(0.7f, -0.3f, 0.9f));
  EXPECT_EQ(object.LocalScale(), glm::vec3(1.3f, 0.1f, 2.7f));
}

TEST_F(TweensTest, OneCoordinateTweenLeavesTheOthersFreeToChange) {
  SceneObject& object = MakeObject();
  object.SetLocalPosition({1.0f, 2.0f, 3.0f});
  // From 1 to -660 is a distance of -661, so half way is 1 - 330.5 = -329.5.
  tweens.MoveLocalX(object, -660.0f, 1.0f);
  tweens.MoveLocalY(object, 0.0f, 1.0f);
  RunFrames(30);
  EXPECT_NEAR(object.LocalPosition().x, -329.5f, 1e-3f);
  EXPECT_NEAR(object.LocalPosition().y, 1.0f, 1e-5f);
  // Changes z while both tweens run. It has to survive, so each tween may write only its own
  // coordinate and must take the others as they are now.
  object.SetLocalPosition({object.LocalPosition().x, object.LocalPosition().y, 7.0f});
  RunFrames(30);
  EXPECT_EQ(object.LocalPosition(), glm::vec3(-660.0f, 0.0f, 7.0f))
      << "expected (-660, 0, 7), got (" << object.LocalPosition().x << ", " << object.LocalPosition().y << ", "
      << object.LocalPosition().z << ")";
}

TEST_F(TweensTest, FromShowsTheStartAtOnceAndWaitsOutTheDelayThere) {
  SceneObject& closeButton = MakeObject();
  closeButton.SetLocalScale({2.0f, 2.0f, 2.0f});
  // The target is read as an argument, before From sets the scale to 0, so the tween runs back to
  // the button's own scale of 2.
  tweens.Scale(closeButton, closeButton.LocalScale(), 0.5f).From(glm::vec3(0.0f)).SetDelay(2.0f);
  EXPECT_EQ(closeButton.LocalScale(), glm::vec3(0.0f)) << "the start is shown before any frame";
  RunFrames(120);
  EXPECT_EQ(closeButton.LocalScale(), glm::vec3(0.0f)) << "still waiting at the end of the delay";
  // The two-second delay used up 120 frames; 15 of the tween's own 30 bring the scale to 1.
  RunFrames(15);
  EXPECT_NEAR(closeButton.LocalScale().x, 1.0f, 1e-5f);
  RunFrames(15);
  EXPECT_EQ(closeButton.LocalScale(), glm::vec3(2.0f));
}

TEST_F(TweensTest, ToTweenTakesItsStartWhenTheDelayEnds) {
  SceneObject& object = MakeObject();
  tweens.MoveLocalX(object, 10.0f, 1.0f).SetDelay(0.5f);
  RunFrames(10);
  object.SetLocalPosition({4.0f, 0.0f, 0.0f});
  // The first 20 frames finish the delay and the next 30 are half the tween. The start is 4, so x
  // is 4 + 6 x 0.5 = 7; a start taken when the tween was made would give 5.
  RunFrames(20 + 30);
  EXPECT_NEAR(object.LocalPosition().x, 7.0f, 1e-4f) << "half way from where the object stood when it started";
}

TEST_F(TweensTest, AxisRotationTakesTheShortWayAndKeepsTheOtherAngles) {
  SceneObject& object = MakeObject();
  object.SetLocalEulerAngles({20.0f, 40.0f, 350.0f});
  // The short way is 20 degrees forward across 360. The long way would be near 180 at the middle.
  tweens.RotateLocalAxis(object, Tweens::Axis::Z, 10.0f, 1.0f);
  RunFrames(30);
  EXPECT_NEAR(Signed(object.LocalEulerAngles().z), 0.0f, 1e-3f) << "350 to 10 passes through 0";
  RunFrames(30);
  const glm::vec3 angles = object.LocalEulerAngles();
  EXPECT_NEAR(angles.z, 10.0f, 1e-3f);
  EXPECT_NEAR(angles.x, 20.0f, 1e-3f);
  EXPECT_NEAR(angles.y, 40.0f, 1e-3f);
}

TEST_F(TweensTest, AxisRotationTurnsSmoothlyPastAQuarterTurnOfPitch) {
  SceneObject& object = MakeObject();
  tweens.RotateLocalAxis(object, Tweens::Axis::X, 120.0f, 1.0f);
  // 120 degrees in 60 frames is 2 degrees a frame, so from frame 46 the pitch is past 90. Angles
  // read back from a rotation can flip to another triple there, so the test compares rotations
  // instead of angles.
  for (int frame = 1; frame <= 60; ++frame) {
    RunFrames(1);
    const glm::quat expected = QuatFromEuler({2.0f * static_cast<float>(frame), 0.0f, 0.0f});
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts.
    const float alignment = std::abs(glm::dot(object.LocalRotation(), expected));
    ASSERT_NEAR(alignment, 1.0f, 1e-4f) << "at frame " << frame << " the rotation strayed from the x axis";
  }
}

TEST_F(TweensTest, PendulumSwingsBackAndForthBetweenItsEnds) {
  SceneObject& pendulum = MakeObject();
  tweens.RotateLocalAxis(pendulum, Tweens::Axis::Z, 30.0f, 1.0f)
      .From(-30.0f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
  EXPECT_NEAR(Signed(pendulum.LocalEulerAngles().z), -30.0f, 1e-3f);
  // Each pair holds the frames to run since the last check, not a frame number. The last one is a
  // quarter into a new forward leg, where the sine ease gives 0.1464, and -30 + 60 x 0.1464 =
  // -21.21.
  const std::pair<int, float> swing[] = {{30, 0.0f}, {30, 30.0f}, {30, 0.0f}, {30, -30.0f}, {15, -21.2132f}};
  int frame = 0;
  for (const auto& [frames, expected] : swing) {
    RunFrames(frames);
    frame += frames;
    const float angle = Signed(pendulum.LocalEulerAngles().z);
    EXPECT_NEAR(angle, expected, 1e-2f) << "at frame " << frame << ": expected " << expected << ", got " << angle;
  }
}

TEST_F(TweensTest, FadeWorksOnAnyElementWithAnOpacity) {
  // The probe derives from nothing but Component, so the fade has to work through its Opacity and
  // SetOpacity methods.
  OpacityProbe* image = MakeObject().AddComponent<OpacityProbe>();
  tweens.Fade(*image, 0.0f, 1.0f);
  RunFrames(15);
  EXPECT_NEAR(image->opacity, 0.75f, 1e-5f);
  // Asking about the object does not find tweens whose target is one of its components.
  EXPECT_TRUE(tweens.IsTweening(*image)) << "the element is the fade's target";
  EXPECT_FALSE(tweens.IsTweening(image->Object()));
  RunFrames(45);
  EXPECT_EQ(image->opacity, 0.0f);
}

TEST_F(TweensTest, ValueTweenDrivesAnyFloat) {
  SceneObject& owner = MakeObject();
  float volume = 0.2f;
  // The start comes from the getter and each new value goes out through the setter, so the tween
  // knows nothing of the variable itself.
  tweens
      .Value(
          owner, [&] { return volume; }, [&](float value) { volume = value; }, 1.0f, 0.5f)
      .SetEase(Ease::InQuad);
  RunFrames(15);
  EXPECT_NEAR(volume, 0.4f, 1e-5f) << "0.2 + 0.8 x 0.5^2";
  RunFrames(15);
  EXPECT_EQ(volume, 1.0f);
}

TEST_F(TweensTest, CustomCurveShapesProgressInsteadOfAnEase) {
  SceneObject& object = MakeObject();
  // Rushes to the end in the first half, then holds.
  const Curve rush({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}, Curve::Interpolation::Linear);
  tweens.MoveLocalX(object, 8.0f, 1.0f).SetEase(rush);
  // A quarter of the time gives 0.5 on the curve, so x is 4. At half time the curve is at 1 and x
  // is already 8, with half the tween still to run.
  RunFrames(15);
  EXPECT_NEAR(object.LocalPosition().x, 4.0f, 1e-4f);
  RunFrames(15);
  EXPECT_NEAR(object.LocalPosition().x, 8.0f, 1e-4f);
}

TEST_F(TweensTest, BackAndForthLoopReturnsToItsStartAfterTwoLegs) {
  SceneObject& object = MakeObject();
  object.SetLocalPosition({0.3f, 0.0f, 0.0f});
  int completions = 0;
  // Loops count single legs, not round trips: two legs of 30 frames make one way out and one way
  // back, and the callback comes on frame 60.
  tweens.MoveLocalX(object, 1.7f, 0.5f).SetEase(Ease::OutCubic).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
    ++completions;
  });
  RunFrames(30);
  EXPECT_EQ(object.LocalPosition().x, 1.7f) << "the first leg ends on the target";
  // Stops one frame short of the end to show that the callback does not come early.
  RunFrames(29);
  EXPECT_EQ(completions, 0);
  EXPECT_GT(object.LocalPosition().x, 0.3f);
  RunFrames(1);
  EXPECT_EQ(object.LocalPosition().x, 0.3f) << "the second leg ends exactly where the first began";
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens.IsTweening(object));
}

TEST_F(TweensTest, EndlessBackAndForthLoopKeepsGoing) {
  SceneObject& object = MakeObject();
  bool completed = false;
  TweenHandle pulse =
      tweens.MoveLocalX(object, 3.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  RunFrames(6000);  // 200 legs
  EXPECT_TRUE(pulse.IsActive());
  EXPECT_TRUE(tweens.IsTweening(object));
  // After 200 legs a small error per leg would have added up, so this also guards against drift.
  EXPECT_NEAR(object.LocalPosition().x, 0.0f, 1e-5f) << "an even number of legs is back at the start";
  RunFrames(10);
  EXPECT_NEAR(object.LocalPosition().x, 1.0f, 1e-4f) << "a third of a forward leg";
  // These frames finish the forward leg and go 10 frames into the backward one: 3 - 1 = 2.
  RunFrames(30);
  EXPECT_NEAR(object.LocalPosition().x, 2.0f, 1e-4f) << "a third of a backward leg";
  EXPECT_FALSE(completed);
}

TEST_F(TweensTest, RestartLoopBeginsEachLegFromTheStartAndCompletesOnceAfterAll) {
  SceneObject& object = MakeObject();
  std::vector<std::int64_t> completedAt;
  tweens.MoveLocalX(object, 1.0f, 0.5f).SetLoops(3).OnComplete([&] {
    completedAt.push_back(engine.Time().FrameCount());
  });
  // Frames to run, then the expected x. On frame 30 the next leg has already begun, so x is 0 and
  // not 1; only the last leg, which ends on frame 90, stays on the target.
  const std::pair<int, float> legs[] = {{15, 0.5f}, {15, 0.0f}, {15, 0.5f}, {30, 0.5f}, {14, 29.0f / 30.0f}};
  int frame = 0;
  for (const auto& [frames, expected] : legs) {
    RunFrames(frames);
    frame += frames;
    EXPECT_NEAR(object.LocalPosition().x, expected, 1e-5f)
        << "at frame " << frame << ": expected " << expected << ", got " << object.LocalPosition().x;
  }
  EXPECT_TRUE(completedAt.empty());
  RunFrames(1);
  EXPECT_EQ(object.LocalPosition().x, 1.0f);
  EXPECT_EQ(completedAt, std::vector<std::int64_t>{90});
  RunFrames(60);
  EXPECT_EQ(completedAt.size(), 1u);
}

TEST_F(TweensTest, EndsOnTheSameFrameAsADelayedCallOfTheSameLength) {
  // Starts a tween and a delayed call of equal length in one frame update, so both count from the
  // same moment and must end together.
  class Starter : public Component {
  public:
    void OnFrame() override {
      // The frame in which they are made does not count towards the length: 5 + 30 = 35.
      if (Time().FrameCount() != 5) return;
      Tweens::Of(GetEngine()).Scale(Object(), glm::vec3(2.0f), 0.5f).OnComplete([this] {
        tweenEnded = Time().FrameCount();
      });
      CallLater(&Starter::Called, 0.5);
    }
    void Called() { callRan = Time().FrameCount(); }
    std::int64_t tweenEnded = 0;
    std::int64_t callRan = 0;
  };
  Starter* starter = MakeObject().AddComponent<Starter>();
  RunFrames(60);
  EXPECT_EQ(starter->callRan, 35);
  EXPECT_EQ(starter->tweenEnded, 35) << "expected the tween to end on frame 35, got " << starter->tweenEnded;
}

TEST_F(TweensTest, ZeroLengthTweenLandsWithinTheFrameItIsMadeIn) {
  class Snapper : public Component {
  public:
    void OnFrame() override {
      // Made during the frame update and read back in the late update of the same frame, so the
      // tween pass has to lie between the two.
      if (Time().FrameCount() == 1)
        Tweens::Of(GetEngine()).Fade(*GetComponent<OpacityProbe>(), 0.0f, 0.0f).SetUnscaled();
    }
    void OnLateFrame() override {
      if (Time().FrameCount() == 1) seenInLateFrame = GetComponent<OpacityProbe>()->opacity;
    }
    // No opacity in this test is -1, so a late update that never ran fails the check and cannot
    // pass by chance.
    float seenInLateFrame = -1.0f;
  };
  SceneObject& background = MakeObject();
  // Both updates of Snapper look this component up on their own object and use it without a check,
  // so it has to be there before the first frame.
  background.AddComponent<OpacityProbe>();
  Snapper* snapper = background.AddComponent<Snapper>();
  RunFrames(1);
  EXPECT_EQ(snapper->seenInLateFrame, 0.0f)
      << "expected the snap before late frames, got opacity " << snapper->seenInLateFrame;
}

TEST_F(TweensTest, ZeroLengthLoopsEndAtOnce) {
  SceneObject& object = MakeObject();
  // Legs without length would never use up any time, so an endless loop of them has to be ended
  // specially. It lands on the target in the first pass, as does the counted loop below.
  tweens.Scale(object, glm::vec3(2.0f), 0.0f).SetLoops(-1, LoopType::Yoyo);
  tweens.MoveLocalX(object, 3.0f, 0.0f).SetLoops(4, LoopType::Restart);
  RunFrames(1);
  EXPECT_EQ(object.LocalScale(), glm::vec3(2.0f));
  EXPECT_EQ(object.LocalPosition().x, 3.0f);
  EXPECT_FALSE(tweens.IsTweening(object));
}

TEST_F(TweensTest, UnscaledDelayIsCountedInUnscaledTime) {
  SceneObject& object = MakeObject();
  engine.Time().SetTimeScale(0.0f);
  RunFrames(30);  // the two clocks now differ by half a second
  // The delay is set before the clock is chosen, and still has to be counted on the unscaled
  // clock.
  tweens.MoveLocalX(object, 1.0f, 0.5f).SetDelay(0.5f).SetUnscaled();
  // Exactly the delay, at the end of which the object has not moved yet.
  RunFrames(30);
  EXPECT_EQ(object.LocalPosition().x, 0.0f);
  RunFrames(15);
  EXPECT_NEAR(object.LocalPosition().x, 0.5f, 1e-5f) << "the delay ended after 0.5 s of unscaled time";
  RunFrames(15);
  EXPECT_EQ(object.LocalPosition().x, 1.0f);
}

TEST_F(TweensTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
  SceneObject& frozen = MakeObject("frozen");
  SceneObject& moving = MakeObject("moving");
  OpacityProbe* background = moving.AddComponent<OpacityProbe>();
  background->opacity = 0.0f;
  tweens.Scale(frozen, glm::vec3(3.0f), 1.0f);
  tweens.Fade(*background, 1.0f, 1.0f).SetUnscaled();
  engine.Time().SetTimeScale(0.0f);
  RunFrames(30);
  EXPECT_EQ(frozen.LocalScale(), glm::vec3(1.0f));
  EXPECT_NEAR(background->opacity, 0.5f, 1e-5f);
  // 120 frames in all, twice the fade's length, so it must have stopped at 1 while the other tween
  // did not move.
  RunFrames(90);
  EXPECT_EQ(frozen.LocalScale(), glm::vec3(1.0f));
  EXPECT_EQ(background->opacity, 1.0f);
  engine.Time().SetTimeScale(0.5f);
  // At half speed a second of frames is half a second of game time, which takes the scale from 1
  // half way to 3.
  RunFrames(60);
  EXPECT_NEAR(frozen.LocalScale().x, 2.0f, 1e-5f) << "half speed: half way after a second";
}

TEST_F(TweensTest, PausedTweenHoldsAndResumesWhereItStopped) {
  SceneObject& object = MakeObject();
  TweenHandle slide = tweens.MoveLocalY(object, 1.0f, 0.5f);
  RunFrames(15);
  slide.Pause();
  RunFrames(60);
  EXPECT_NEAR(object.LocalPosition().y, 0.5f, 1e-5f);
  EXPECT_TRUE(slide.IsPaused());
  EXPECT_FALSE(tweens.IsTweening(object)) << "a paused tween is not tweening";
  // Moved by hand during the pause; a tween that kept writing its last value would undo this.
  object.SetLocalPosition({0.0f, 5.0f, 0.0f});
  RunFrames(5);
  EXPECT_EQ(object.LocalPosition().y, 5.0f) << "a paused tween does not hold its target";
  slide.Play();
  // The 16th of 30 running frames. The tween goes on from its own progress and neither counts the
  // 60 paused frames nor takes the hand-set 5 as a new start.
  RunFrames(1);
  EXPECT_NEAR(object.LocalPosition().y, 0.5f + 1.0f / 30.0f, 1e-5f) << "it resumes on its own course";
  RunFrames(13);
  EXPECT_LT(object.LocalPosition().y, 1.0f);
  RunFrames(1);
  EXPECT_EQ(object.LocalPosition().y, 1.0f);
  EXPECT_FALSE(slide.IsActive());
}

struct PunchCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  // A plain function pointer, so the lambdas that fill it cannot capture anything.
  void (*punch)(Tweens&, SceneObject&, const glm::vec3& amount, float duration);
};

class PunchTest : public TweenFixture, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PunchTest, SwingsAroundTheRestAndSettlesExactlyOnIt) {
  SceneObject& button = MakeObject();
  // Uneven values, so a rest position rebuilt by adding and subtracting offsets would probably
  // miss by a rounding error.
  button.SetLocalPosition({0.3f, -1.7f, 2.9f});
  button.SetLocalScale({1.3f, 0.7f, 2.0f});
  button.SetLocalEulerAngles({10.0f, 250.0f, 33.0f});
  const glm::vec3 position = button.LocalPosition();
  const glm::vec3 scale = button.LocalScale();
  const glm::quat rotation = button.LocalRotation();
  GetParam().punch(tweens, button, {0.5f, 0.5f, 0.0f}, 0.5f);

  bool strayed = false;
  // 29 of the 30 frames. A swing may cross its rest on any one of them, so strayed only records
  // that it was away at least once.
  for (int frame = 0; frame < 29; ++frame) {
    RunFrames(1);
    // Looks at all three properties, as the shared body does not know which one its punch moves.
    strayed = strayed || button.LocalPosition() != position || button.LocalScale() != scale ||
              button.LocalRotation() != rotation;
    EXPECT_TRUE(tweens.IsTweening(button));
  }
  EXPECT_TRUE(strayed) << GetParam().name << " never left its rest";
  RunFrames(1);
  EXPECT_FALSE(tweens.IsTweening(button));
  EXPECT_EQ(button.LocalPosition(), position) << GetParam().name;
  EXPECT_EQ(button.LocalScale(), scale) << GetParam().name;
  // The rotation is renormalised when set, which may move its last bit.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(
      glm::vec4(button.LocalRotation().x, button.LocalRotation().y, button.LocalRotation().z, button.LocalRotation().w),
      glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w), 1e-7f)))
      << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Punches, PunchTest,
    ::testing::Values(PunchCase{"position", [](Tweens& tweens, SceneObject& object, const glm::vec3& amount,
                                               float duration) { tweens.PunchPosition(object, amount, duration); }},
                      PunchCase{"scale", [](Tweens& tweens, SceneObject& object, const glm::vec3& amount,
                                            float duration) { tweens.PunchScale(object, amount, duration); }},
                      PunchCase{"rotation", [](Tweens& tweens, SceneObject& object, const glm::vec3& amount,
                                               float duration) { tweens.PunchRotation(object, amount, duration); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweensTest, ScalePunchLeavesAnUnpunchedAxisAlone) {
  SceneObject& button = MakeObject();
  tweens.PunchScale(button, {0.5f, 0.5f, 0.0f}, 0.5f);
  float largest = 1.0f;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    // Exact on each frame: an amount of 0 must leave z untouched, not just bring it back in the
    // end.
    EXPECT_EQ(button.LocalScale().z, 1.0f) << "at frame " << frame + 1;
    largest = std::max(largest, button.LocalScale().x);
  }
  // The amount of 0.5 would reach 1.5 at full swing. The two bounds ask for a clear swing that
  // stays short of that.
  EXPECT_GT(largest, 1.3f) << "expected a swing towards 1.5, got at most " << largest;
  EXPECT_LT(largest, 1.5f);
}

}  // namespace
