// Timed sequences and delayed calls: exact wake-up frames, the time scale, and ownership.
#include "support/EngineFixture.h"

#include "platform/time/Sequence.h"

#include <vector>

namespace {

// Drives timed waits and delayed calls on a headless engine and checks the exact frame at which
// each one fires. Waiter holds the coroutines and the callbacks; both end in Note, which appends
// the current frame and time, so a test compares a list of frames with the one it expects.
// FrameScheduler makes a call from inside a frame update instead of between frames, where the
// tests otherwise make theirs. A headless frame is a sixtieth of a second, so half a second is 30
// frames. The last test needs no engine and feeds GameTime its ticks directly.
class Waiter : public Component {
public:
  // In wake order. Tests compare the complete list, so an extra or early wake-up fails just as a
  // missing one does.
  std::vector<std::int64_t> wokeAtFrame;
  std::vector<double> wokeAtTime;
  // Kept apart from the frame list, so that a test can tell a delayed call from a sequence's
  // wake-up.
  int pings = 0;
  bool ready = false;

  Sequence WaitGame(double seconds) {
    co_await Seconds(seconds);
    Note();
  }
  Sequence WaitReal(double seconds) {
    co_await RealSeconds(seconds);
    Note();
  }
  // Chains three kinds of wait with a note after each, so the recorded frames show how many passes
  // each wait costs.
  Sequence Steps() {
    co_await NextFrame();
    Note();
    co_await Until([this] { return ready; });
    Note();
    co_await Seconds(0);
    Note();
  }
  Sequence TimerThenFrame() {
    co_await Seconds(0.5);
    Note();
    co_await NextFrame();
    Note();
  }
  // Takes a pointer because the id exists only once StartSequence returns, after this coroutine
  // object was made. It is read after the first frame wait, when the caller has stored it.
  Sequence StopsItself(SequenceId* self) {
    co_await NextFrame();
    StopSequence(*self);
    Note();
    co_await NextFrame();
    Note();
  }
  void Ping() { ++pings; }
  // Runs as a delayed call itself and schedules another from there, which tests scheduling while
  // due calls are being run.
  void NoteLater() { CallLater(&Waiter::Note, 0.0); }
  void Note() {
    wokeAtFrame.push_back(Time().FrameCount());
    wokeAtTime.push_back(Time().Now());
  }
};

// Schedules a zero-delay call from its frame update once, on the frame given.
class FrameScheduler : public Component {
public:
  Waiter* waiter = nullptr;
  std::int64_t onFrame = 0;
  void OnFrame() override {
    // Frame numbers only go up, so the equality holds in a single frame and the call is made once.
    if (Time().FrameCount() == onFrame) waiter->CallLater(&Waiter::Note, 0.0);
  }
};

class SequenceTest : public EngineFixture {
protected:
  // The object keeps the component, so the pointer is good only until that object is destroyed.
  Waiter* MakeWaiter() { return engine.CreateObject("waiter")->AddComponent<Waiter>(); }
};

TEST_F(SequenceTest, HalfSecondWaitWakesOnTheThirtiethFrame) {
  Waiter* waiter = MakeWaiter();
  waiter->StartSequence(waiter->WaitGame(0.5));
  waiter->CallLater(&Waiter::Ping, 0.5);
  RunFrames(29);
  // The streamed front() is evaluated only if the check fails, and then the list has an element.
  EXPECT_TRUE(waiter->wokeAtFrame.empty()) << "woke early, at frame " << waiter->wokeAtFrame.front();
  EXPECT_EQ(waiter->pings, 0);
  RunFrames(1);
  ASSERT_EQ(waiter->wokeAtFrame, std::vector<std::int64_t>{30});
  EXPECT_EQ(waiter->pings, 1);
  // Two more full delays go by, enough for a call that wrongly repeated to show.
  RunFrames(60);
  EXPECT_EQ(waiter->pings, 1) << "a delayed call runs once";
}

TEST_F(SequenceTest, TimeScaleZeroFreezesGameWaitsButNotUnscaledOnes) {
  Waiter* waiter = MakeWaiter();
  waiter->StartSequence(waiter->WaitGame(1.0));
  waiter->StartSequence(waiter->WaitReal(1.0));
  waiter->CallLater(&Waiter::Ping, 1.0);
  // Set after the waits were started, so the scale has to act on waits already under way.
  engine.Time().SetTimeScale(0.0f);
  RunFrames(120);
  EXPECT_EQ(waiter->wokeAtFrame, std::vector<std::int64_t>{60}) << "only the unscaled wait may end";
  EXPECT_EQ(waiter->pings, 0);
  EXPECT_EQ(engine.Time().Now(), 0.0);
  engine.Time().SetTimeScale(1.0f);
  // Game time stood still for 120 frames, so the one-second game wait still needs all of its 60
  // frames and ends on frame 180.
  RunFrames(60);
  EXPECT_EQ(waiter->wokeAtFrame, (std::vector<std::int64_t>{60, 180}));
  EXPECT_EQ(waiter->pings, 1);
}

TEST_F(SequenceTest, FramesConditionsAndZeroWaitsEachTakeAPass) {
  Waiter* waiter = MakeWaiter();
  engine.RunFrame(kHeadlessFrameTicks);  // frame 1
  waiter->StartSequence(waiter->Steps());
  // Frames 2 to 4: the frame wait ends on 2, and the condition stays false on the others.
  RunFrames(3);
  EXPECT_EQ(waiter->wokeAtFrame, std::vector<std::int64_t>{2});
  waiter->ready = true;
  // Frame 5 finds the condition true. The zero-second wait that follows does not end in the same
  // pass but on frame 6.
  RunFrames(2);
  EXPECT_EQ(waiter->wokeAtFrame, (std::vector<std::int64_t>{2, 5, 6}));
}

TEST_F(SequenceTest, AWaitEndedByATimerThenAFrameTakesTwoPasses) {
  Waiter* waiter = MakeWaiter();
  waiter->StartSequence(waiter->TimerThenFrame());
  RunFrames(31);
  EXPECT_EQ(waiter->wokeAtFrame, (std::vector<std::int64_t>{30, 31})) << "the frame wait ran in the timer's pass";
}

TEST_F(SequenceTest, AZeroDelayCallRunsInTheFrameAfterTheOneThatScheduledIt) {
  Waiter* waiter = MakeWaiter();
  auto* scheduler = engine.CreateObject("scheduler")->AddComponent<FrameScheduler>();
  scheduler->waiter = waiter;
  scheduler->onFrame = 3;
  RunFrames(2);
  waiter->CallLater(&Waiter::Note, 0.0);  // between frames 2 and 3
  // Frames 3 to 6. The call made between frames runs in 3, the one FrameScheduler makes during 3
  // runs in 4.
  RunFrames(4);
  EXPECT_EQ(waiter->wokeAtFrame, (std::vector<std::int64_t>{3, 4}))
      << "expected the call made between frames in the next frame, and the update's call one frame later";
  waiter->wokeAtFrame.clear();
  waiter->CallLater(&Waiter::NoteLater, 0.0);  // a due call that schedules another
  // Frames 7 to 9. NoteLater runs in 7, and its zero-delay call has to wait for 8; running it in
  // the same pass could loop forever if a call kept rescheduling itself.
  RunFrames(3);
  EXPECT_EQ(waiter->wokeAtFrame, (std::vector<std::int64_t>{8}));
}

TEST_F(SequenceTest, DeactivationStopsSequencesForGoodButNotDelayedCalls) {
  Waiter* waiter = MakeWaiter();
  waiter->StartSequence(waiter->WaitGame(0.5));
  waiter->CallLater(&Waiter::Ping, 0.5);
  RunFrames(10);
  waiter->Object().SetActive(false);
  RunFrames(10);
  waiter->Object().SetActive(true);
  // The wait had at most 20 of its 30 frames left, so a sequence that was merely suspended and
  // then resumed would wake within these 60.
  RunFrames(60);
  EXPECT_TRUE(waiter->wokeAtFrame.empty()) << "a sequence survived deactivation";
  EXPECT_EQ(waiter->pings, 1) << "the delayed call should have run while the object was inactive";
  EXPECT_EQ(engine.Sequences().Count(), 0u);
}

TEST_F(SequenceTest, SequencesAndDelayedCallsEndWithTheirObject) {
  Waiter* waiter = MakeWaiter();
  waiter->StartSequence(waiter->WaitGame(0.5));
  waiter->CallLater(&Waiter::Ping, 0.5);
  engine.Destroy(&waiter->Object());
  // The waiter is gone after this, so the checks ask the engine's counts and do not touch the
  // pointer.
  RunFrames(60);
  EXPECT_EQ(engine.Sequences().Count(), 0u);
  EXPECT_EQ(engine.Calls().Count(), 0u);
}

TEST_F(SequenceTest, InactiveObjectCannotStartASequence) {
  Waiter* waiter = MakeWaiter();
  waiter->Object().SetActive(false);
  // An id of 0 means that no sequence was started.
  EXPECT_EQ(waiter->StartSequence(waiter->WaitGame(0.1)), 0u);
  EXPECT_EQ(engine.Sequences().Count(), 0u);
}

TEST_F(SequenceTest, ASequenceMayStopItself) {
  Waiter* waiter = MakeWaiter();
  SequenceId id = 0;
  id = waiter->StartSequence(waiter->StopsItself(&id));
  EXPECT_TRUE(waiter->IsSequenceRunning(id));
  RunFrames(3);
  // Stopping does not cut the running body short: the Note after StopSequence still runs, and the
  // one after the next wait does not.
  EXPECT_EQ(waiter->wokeAtFrame.size(), 1u) << "it runs to its next wait, then ends";
  EXPECT_FALSE(waiter->IsSequenceRunning(id));
}

TEST_F(SequenceTest, CancelAndPendingNameTheOperation) {
  Waiter* waiter = MakeWaiter();
  waiter->CallLater(&Waiter::Ping, 1.0);
  waiter->CallLater(&Waiter::Ping, 2.0);
  waiter->CallLater(&Waiter::Note, 1.0);
  EXPECT_TRUE(waiter->IsCallPending(&Waiter::Ping));
  // Cancelling goes by method, so it removes both Ping calls, with their different delays, and
  // leaves Note alone.
  waiter->CancelCallLater(&Waiter::Ping);
  EXPECT_FALSE(waiter->IsCallPending(&Waiter::Ping));
  EXPECT_TRUE(waiter->IsCallPending(&Waiter::Note));
  // Runs past the later of the two cancelled delays.
  RunSeconds(3);
  EXPECT_EQ(waiter->pings, 0);
  EXPECT_EQ(waiter->wokeAtFrame.size(), 1u);
}

TEST(GameTimeTest, FrameClampAndCappedPhysicsCatchUp) {
  GameTime time;
  EXPECT_EQ(time.BeginFrame(kHeadlessFrameTicks), 0);
  // BeginFrame returns the number of physics steps due. Two frames make 0.0333 s: one step of 0.02
  // s, with 0.0133 s carried over.
  EXPECT_EQ(time.BeginFrame(kHeadlessFrameTicks), 1) << "two headless frames hold one 0.02 s step";
  // The carried 0.0133 s plus the clamped 0.1 s is 0.1133 s, which holds five whole steps.
  EXPECT_EQ(time.BeginFrame(10 * kTicksPerSecond), 5) << "a 10 s stall counts as 0.1 s";
  EXPECT_EQ(time.UnscaledNowTicks(), 2 * kHeadlessFrameTicks + kMaxFrameTicks);
  time.SetTimeScale(0.0f);
  EXPECT_EQ(time.BeginFrame(kMaxFrameTicks), 0) << "no physics while frozen";
  // A negative scale is held at 0, so game time cannot run backwards.
  time.SetTimeScale(-3.0f);
  EXPECT_EQ(time.TimeScale(), 0.0f);
  time.SetTimeScale(2.0f);
  const Ticks before = time.NowTicks();
  time.BeginFrame(kHeadlessFrameTicks);
  EXPECT_EQ(time.NowTicks() - before, 2 * kHeadlessFrameTicks);
}

}  // namespace
