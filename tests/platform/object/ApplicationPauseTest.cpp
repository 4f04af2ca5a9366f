// The application's pause: the device's background and another activity covering the game, what the
// OnAppPause hooks hear of them, and game time standing still while paused.
#include "support/EngineFixture.h"

#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"

#include <string>
#include <vector>

namespace {

// Entries are kept in the order the hook was called and repeats are not merged, so a test can tell
// one pause from two.
class PauseHeard final : public Component {
public:
  std::vector<std::string> heard;
  void OnAppPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};

class ApplicationPauseTest : public EngineFixture {
protected:
  void SetUp() override {
    hooks = engine.CreateObject("hooks")->AddComponent<PauseHeard>();
    RunFrames(1);
  }

  PauseHeard* hooks = nullptr;
};

// The size test picks the separator: the opening bracket alone makes the size 1, so the first
// entry gets no comma. Two entries give "[pause, resume]" and an empty list gives "[]".
std::string Listed(const std::vector<std::string>& entries) {
  std::string text = "[";
  for (const std::string& entry : entries) text += (text.size() > 1 ? ", " : "") + entry;
  return text + "]";
}

// background and front set the paused flag, cover and uncover the covered one. The two are set
// independently, which lets the table interleave them.
enum class Step { background, front, cover, uncover };

struct PauseCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> heard;
  bool pausedAfter;
};

// The hooks follow the two flags combined. For cover, background, front, uncover they hear "pause"
// at the cover, nothing for the two steps behind it, and "resume" at the uncover, when neither
// flag is left. A repeated background call is the exception, since it is heard again.
TEST_F(ApplicationPauseTest, TheHooksHearTheDeviceAndACoverOnlyWhereTheGameChangesState) {
  using S = Step;
  const PauseCase cases[] = {
      {"background and back", {S::background, S::front}, {"pause", "resume"}, false},
      {"each background call heard", {S::background, S::background}, {"pause", "pause"}, true},
      {"covered and uncovered", {S::cover, S::uncover}, {"pause", "resume"}, false},
      {"covered twice is one cover", {S::cover, S::cover, S::uncover}, {"pause", "resume"}, false},
      {"covered while in the background", {S::background, S::cover, S::uncover}, {"pause"}, true},
      {"background and back behind the cover",
       {S::cover, S::background, S::front, S::uncover},
       {"pause", "resume"},
       false},
      {"to the background behind the cover", {S::cover, S::background, S::uncover}, {"pause"}, true},
      {"back in front while covered", {S::background, S::cover, S::front, S::uncover}, {"pause", "resume"}, false},
      {"uncovered, never covered", {S::uncover}, {}, false},
  };
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one engine and some end paused, so both flags are cleared first. The log is
    // emptied after that, because clearing a flag may itself send a "resume" that belongs to no
    // case.
    engine.SetApplicationPaused(false);
    engine.SetApplicationCovered(false);
    hooks->heard.clear();
    for (Step step : c.steps) {
      switch (step) {
        case Step::background: engine.SetApplicationPaused(true); break;
        case Step::front: engine.SetApplicationPaused(false); break;
        case Step::cover: engine.SetApplicationCovered(true); break;
        case Step::uncover: engine.SetApplicationCovered(false); break;
      }
    }
    EXPECT_EQ(hooks->heard, c.heard) << "expected " << Listed(c.heard) << ", got " << Listed(hooks->heard);
    EXPECT_EQ(engine.ApplicationPaused(), c.pausedAfter) << "expected paused " << c.pausedAfter;
  }
}

// A scale of 0.5 keeps the two clocks apart: 60 frames are one second of unscaled time but half a
// second of game time.
TEST_F(ApplicationPauseTest, WhilePausedGameTimeStandsAndUnscaledTimeRuns) {
  engine.Time().SetTimeScale(0.5f);
  for (const bool covered : {false, true}) {
    SCOPED_TRACE(covered ? "covered" : "in the background");
    // Both readings are taken anew in each pass, because the pass before has moved the clocks on.
    const double game = engine.Time().Now();
    const double unscaled = engine.Time().UnscaledNow();
    if (covered)
      engine.SetApplicationCovered(true);
    else
      engine.SetApplicationPaused(true);
    RunFrames(60);
    EXPECT_EQ(engine.Time().Now(), game) << "expected no game time while paused";
    EXPECT_EQ(engine.Time().DeltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(engine.Time().UnscaledNow(), unscaled + 1.0) << "expected a second of unscaled time";
    EXPECT_EQ(engine.Time().TimeScale(), 0.5f) << "expected the game's time scale kept";

    if (covered)
      engine.SetApplicationCovered(false);
    else
      engine.SetApplicationPaused(false);
    RunFrames(60);
    // Measured from before the pause, so the sum also shows that the paused second is not made up
    // afterwards.
    EXPECT_DOUBLE_EQ(engine.Time().Now(), game + 0.5) << "expected game time at the game's scale again";
  }
}

TEST_F(ApplicationPauseTest, DelayedCallsWaitOutThePause) {
  struct Timer final : Component {
    bool rang = false;
    void Ring() { rang = true; }
  };
  Timer* timer = engine.CreateObject("timer")->AddComponent<Timer>();
  timer->CallLater(&Timer::Ring, 1.0);
  RunSeconds(0.5);
  engine.SetApplicationCovered(true);
  // Five seconds is far more than the half second still owed, so a timer counting unscaled time
  // would ring here.
  RunSeconds(5.0);
  EXPECT_FALSE(timer->rang) << "expected the call to wait while the game is covered";
  engine.SetApplicationCovered(false);
  // Game time since the call was set is now 0.5 + 0.45 = 0.95 of the 1.0 asked for; the next 0.1
  // takes it to 1.05.
  RunSeconds(0.45);
  EXPECT_FALSE(timer->rang) << "expected the call to wait for the game time still owed";
  RunSeconds(0.1);
  EXPECT_TRUE(timer->rang);
}

}  // namespace
