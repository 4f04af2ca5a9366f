// The animation controller: switching off and on, speed, timed events, and safety of the operations
// those events run.
#include "platform/anim/AnimationController.h"

#include "RampClip.h"
#include "support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kNear = 1e-4f;

// Stands in for an obstacle component whose operations the animation calls.
class Hammer : public Component {
public:
  struct Call {
    std::string operation;
    double stateTime;
  };
  // Calls in the order they ran, each with the state time the controller reported at that moment.
  std::vector<Call> calls;
  std::function<void()> onStrike;

  // The call is noted before onStrike runs, so it is on record even when the action destroys the
  // hammer or switches objects off.
  void Strike() {
    Note("Strike");
    if (onStrike) onStrike();
  }
  void Lift() { Note("Lift"); }

private:
  void Note(std::string operation) {
    // Reads the controller on the hammer's own object without a null check, so an operation may
    // run only where that object has one.
    calls.push_back({std::move(operation), GetComponent<AnimationController>()->StateTime()});
  }
};

class AnimationControllerTest : public EngineFixture {
protected:
  // A controller whose state writes its own time into the head's x.
  AnimationController* MakeController(double length, WrapMode wrap, SceneObject* on = nullptr) {
    // Without an object given, the controller goes on the fixture's hammer. The clip looks for a
    // child called "Head", so an object passed in needs one for the pose to show.
    return (on ? on : hammer)
        ->AddComponent<AnimationController>(RampClip("swing", length, wrap, "Head", AnimatedProperty::PositionX));
  }
  float HeadX() const { return head->LocalPosition().x; }
  std::vector<std::string> Operations() const {
    std::vector<std::string> names;
    for (const auto& call : recorder->calls) names.push_back(call.operation);
    return names;
  }

  SceneObject* hammer = engine.CreateObject("hammer");
  SceneObject* head = engine.CreateObject("Head", hammer);
  Hammer* recorder = hammer->AddComponent<Hammer>();
};

TEST_F(AnimationControllerTest, SwitchedOffItStandsStillAndGoesOnWhereItStood) {
  AnimationController* anim = MakeController(1.0, WrapMode::Loop);
  RunFrames(12);
  // 12 frames at 60 a second are 0.2 s. The expected positions in these tests are all frames
  // divided by 60, times the speed.
  EXPECT_NEAR(HeadX(), 0.2f, kNear);
  anim->SetEnabled(false);
  RunSeconds(1.0);
  EXPECT_NEAR(HeadX(), 0.2f, kNear) << "a switched-off controller moved";
  EXPECT_NEAR(anim->StateTime(), 0.2, 1e-9);
  anim->SetEnabled(true);
  RunFrames(6);
  EXPECT_NEAR(HeadX(), 0.3f, kNear) << "expected it to go on from 0.2 s";
  hammer->SetActive(false);
  RunSeconds(1.0);
  hammer->SetActive(true);
  RunFrames(6);
  EXPECT_NEAR(HeadX(), 0.4f, kNear) << "expected an inactive object's controller to stand still too";
}

// An obstacle switches its controller off when it is created and on after a delay.
TEST_F(AnimationControllerTest, SwitchedOffFromTheStartItLeavesThePoseAloneUntilSwitchedOn) {
  head->SetLocalPosition({5, 0, 0});
  AnimationController* anim = MakeController(1.0, WrapMode::Loop);
  anim->SetEnabled(false);
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(HeadX(), 5.0f);
  anim->SetEnabled(true);
  RunFrames(1);
  // One frame's worth only: the second spent switched off must not count, and the pose set by hand
  // is written over from the first running frame.
  EXPECT_NEAR(HeadX(), 1.0f / 60.0f, kNear) << "expected the state from its start";
}

struct SpeedCase {
  float speed;
  double expectedTime;
};

TEST_F(AnimationControllerTest, SpeedScalesTheStateTime) {
  // 15 frames are 0.25 s, so speed 2 gives 0.5 and speed 0.5 gives 0.125. A negative speed behaves
  // like 0: the state stands at its start and does not run backwards.
  const SpeedCase cases[] = {{1.0f, 0.25}, {2.0f, 0.5}, {0.5f, 0.125}, {0.0f, 0.0}, {-1.0f, 0.0}};
  for (const SpeedCase& c : cases) {
    SceneObject* obstacle = engine.CreateObject("obstacle");
    engine.CreateObject("Head", obstacle);
    // At 10 s the clip is far from wrapping, so the head's x equals the state time.
    AnimationController* anim = MakeController(10.0, WrapMode::Loop, obstacle);
    anim->SetSpeed(c.speed);
    RunFrames(15);
    EXPECT_NEAR(anim->StateTime(), c.expectedTime, 1e-9)
        << "speed " << c.speed << ": expected " << c.expectedTime << " s, got " << anim->StateTime();
    EXPECT_NEAR(obstacle->FindChild("Head")->LocalPosition().x, c.expectedTime, kNear);
    engine.Destroy(obstacle);
  }
}

TEST_F(AnimationControllerTest, SpeedChangedMidwayCarriesOnFromThePoseReached) {
  AnimationController* anim = MakeController(10.0, WrapMode::Loop);
  RunFrames(10);
  anim->SetSpeed(2.0f);
  RunFrames(10);
  // 10 frames at speed 1 and 10 at speed 2 make 10/60 + 20/60 = 0.5. Applying the new speed to all
  // the time since the start would give 0.667 instead.
  EXPECT_NEAR(HeadX(), 0.5f, kNear);
}

TEST_F(AnimationControllerTest, EventsRunOncePerCycleInTheOrderOfTheCycle) {
  AnimationController* anim = MakeController(0.5, WrapMode::Loop);
  // Added out of order on purpose: the later moment goes in first, yet Lift at 0.1 s must run
  // before Strike.
  anim->AddEvent(0.4, &Hammer::Strike);
  anim->AddEvent(0.1, &Hammer::Lift);
  RunFrames(90);  // 1.5 s
  const std::vector<std::string> expected{"Lift", "Strike", "Lift", "Strike", "Lift", "Strike"};
  EXPECT_EQ(Operations(), expected);
  // The state time is not wrapped: 0.6 is the moment at 0.1 s in the second cycle, and 1.4 the one
  // at 0.4 s in the third.
  const double moments[] = {0.1, 0.4, 0.6, 0.9, 1.1, 1.4};
  // The comparison above does not stop the test when it fails, so the smaller count keeps the
  // index within both lists.
  for (std::size_t i = 0; i < std::min(std::size(moments), recorder->calls.size()); ++i)
    EXPECT_NEAR(recorder->calls[i].stateTime, moments[i], 1e-9)
        << "call " << i << ": expected in the frame reaching " << moments[i] << " s, got "
        << recorder->calls[i].stateTime;
}

TEST_F(AnimationControllerTest, LongFrameRunsEveryMomentItPassesInOrder) {
  AnimationController* anim = MakeController(0.04, WrapMode::Loop);
  anim->AddEvent(0.03, &Hammer::Lift);
  anim->AddEvent(0.01, &Hammer::Strike);
  engine.RunFrame(kMaxFrameTicks);  // 0.1 s: two and a half cycles
  // With a cycle of 0.04 s the moments fall at 0.01, 0.03, 0.05, 0.07 and 0.09 s. Going through
  // the events one by one, rather than by time, would bunch the Strikes together.
  const std::vector<std::string> passed{"Strike", "Lift", "Strike", "Lift", "Strike"};
  EXPECT_EQ(Operations(), passed);
  RunFrames(1);  // to 0.1167 s
  const std::vector<std::string> then{"Strike", "Lift", "Strike", "Lift", "Strike", "Lift"};
  EXPECT_EQ(Operations(), then) << "expected only the moment at 0.11 s in the next frame";
}

TEST_F(AnimationControllerTest, EventAtTheStartRunsAtEveryCycleStartButNotWhileStandingStill) {
  AnimationController* anim = MakeController(0.5, WrapMode::Loop);
  anim->AddEvent(0.0, &Hammer::Strike);
  RunFrames(1);
  // The frame starts at 0 s and ends at 1/60 s, so the moment a state starts on has to count as
  // passed.
  EXPECT_EQ(recorder->calls.size(), 1u) << "expected the moment at 0 s in the first frame";
  anim->SetSpeed(0.0f);
  RunFrames(10);
  EXPECT_EQ(recorder->calls.size(), 1u) << "a state at rest ran its event again";
  anim->SetSpeed(1.0f);
  // With the first frame that makes 31 running frames, 0.5167 s, just past the start of the second
  // cycle at 0.5 s.
  RunFrames(30);
  EXPECT_EQ(recorder->calls.size(), 2u);
}

struct MomentCase {
  WrapMode wrap;
  double eventAt;
  std::vector<double> expected;
};

TEST_F(AnimationControllerTest, EventMomentsFollowTheWrapMode) {
  // Each case runs 120 frames, 2 s. A PingPong cycle lasts 1.0 s here, so an event at 0.7 runs at
  // 0.7 and 1.7; a Loop cycle lasts 0.5 s, so the same 0.7 wraps to 0.2 and runs four times.
  const MomentCase cases[] = {
      {WrapMode::Loop, 0.2, {0.2, 0.7, 1.2, 1.7}},
      {WrapMode::Loop, 0.7, {0.2, 0.7, 1.2, 1.7}},  // past the cycle's end: into it
      {WrapMode::PingPong, 0.7, {0.7, 1.7}},        // on the way back
      {WrapMode::Once, 0.2, {0.2}},
  };
  for (const MomentCase& c : cases) {
    SceneObject* obstacle = engine.CreateObject("obstacle");
    engine.CreateObject("Head", obstacle);
    auto* hammerOf = obstacle->AddComponent<Hammer>();
    MakeController(0.5, c.wrap, obstacle)->AddEvent(c.eventAt, &Hammer::Strike);
    RunFrames(120);
    std::vector<double> moments;
    for (const auto& call : hammerOf->calls) moments.push_back(call.stateTime);
    // Must stop the test on a difference, because the loop below indexes the expected list by the
    // number of moments.
    ASSERT_EQ(moments.size(), c.expected.size()) << "wrap " << static_cast<int>(c.wrap) << ", event at " << c.eventAt;
    for (std::size_t i = 0; i < moments.size(); ++i)
      EXPECT_NEAR(moments[i], c.expected[i], 1e-9) << "expected " << c.expected[i] << " s, got " << moments[i];
    engine.Destroy(obstacle);
  }
}

TEST_F(AnimationControllerTest, StateThatDoesNotRepeatHoldsItsLastPose) {
  MakeController(0.5, WrapMode::Once);
  RunSeconds(2.0);
  EXPECT_NEAR(HeadX(), 0.5f, kNear);
}

TEST_F(AnimationControllerTest, EventWithoutItsComponentDoesNothing) {
  struct Other : Component {
    void Poke() {}
  };
  AnimationController* anim = MakeController(0.5, WrapMode::Loop);
  // The hammer has no component of this type, so each time the moment comes round there is nothing
  // to call the operation on.
  anim->AddEvent(0.1, &Other::Poke);
  RunSeconds(1.0);
  EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(AnimationControllerTest, OperationThatDestroysItsObjectMidPassIsSafe) {
  AnimationController* anim = MakeController(0.04, WrapMode::Loop);
  anim->AddEvent(0.01, &Hammer::Strike);
  anim->AddEvent(0.03, &Hammer::Lift);
  // The first moment, at 0.01 s, asks for the hammer's destruction while four more moments of the
  // same long frame are still to come.
  recorder->onStrike = [&] { engine.Destroy(hammer); };
  Ref<Hammer> ref = recorder;
  engine.RunFrame(kMaxFrameTicks);
  EXPECT_FALSE(ref) << "expected the hammer gone at the end of the frame";
  // Frames after the destruction would show up a controller still being advanced when its object
  // is gone.
  RunFrames(10);
}

// Operations may switch other animated objects on and off while the facility is advancing them; the
// one switched off here was advanced before the hammer, the bystander comes after it.
TEST_F(AnimationControllerTest, OperationThatSwitchesOtherAnimationsDuringThePassIsSafe) {
  auto makeObstacle = [&](const char* name, bool active) {
    SceneObject* obstacle = engine.CreateObject(name, nullptr, active);
    engine.CreateObject("Head", obstacle);
    return obstacle;
  };
  // The order of creation matters: other, the hammer's controller, then bystander, so the event
  // fires with one controller already advanced and one still waiting.
  SceneObject* other = makeObstacle("other", true);
  AnimationController* otherAnim = MakeController(10.0, WrapMode::Loop, other);
  AnimationController* anim = MakeController(0.5, WrapMode::Loop);
  anim->AddEvent(0.1, &Hammer::Strike);
  AnimationController* bystander = MakeController(10.0, WrapMode::Loop, makeObstacle("bystander", true));
  SceneObject* late = makeObstacle("late", false);
  AnimationController* lateAnim = MakeController(10.0, WrapMode::Loop, late);
  recorder->onStrike = [&] {
    other->SetActive(false);
    late->SetActive(true);
  };
  RunFrames(6);  // 0.1 s: the event
  EXPECT_NEAR(bystander->StateTime(), 0.1, 1e-9) << "expected the controllers after the hammer advanced as usual";
  // Switched on halfway through the pass, it must not be advanced in that same frame.
  EXPECT_NEAR(lateAnim->StateTime(), 0.0, 1e-9);
  RunFrames(6);
  // It had reached 0.1 s in the frame of the event, before the hammer switched it off, and the six
  // frames since then must add nothing.
  EXPECT_NEAR(otherAnim->StateTime(), 0.1, 1e-9) << "a controller switched off during the pass moved on";
  EXPECT_NEAR(lateAnim->StateTime(), 0.1, 1e-9) << "expected one switched on during the pass to run from the next";
}

TEST_F(AnimationControllerTest, CopyRunsItsEventsOnItsOwnObjectFromTheStart) {
  AnimationController* anim = MakeController(0.5, WrapMode::Loop);
  anim->SetSpeed(2.0f);
  anim->AddEvent(0.1, &Hammer::Strike);
  RunFrames(12);
  SceneObject* copy = engine.Copy(*hammer);
  auto* copiedHammer = copy->GetComponent<Hammer>();
  // Both lists are emptied so that only calls made after the copy are counted, whatever the copy
  // brought along.
  copiedHammer->calls.clear();
  recorder->calls.clear();
  RunFrames(3);  // 0.05 s at speed 2
  // At speed 2 three frames carry the copy from 0 to 0.1 s, onto the event; had the speed not been
  // copied it would reach only 0.05. The original goes from 0.4 to 0.5 s, short of its next Strike
  // at 0.6.
  ASSERT_EQ(copiedHammer->calls.size(), 1u) << "expected the copy's event on the copy's own hammer";
  EXPECT_NEAR(copiedHammer->calls[0].stateTime, 0.1, 1e-9);
  EXPECT_TRUE(recorder->calls.empty());
}

}  // namespace
