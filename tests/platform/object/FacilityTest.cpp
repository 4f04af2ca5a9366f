// Facilities: one per engine, made on first use, taking part in the frame from then on, each at its
// own place within a step whenever it was made.
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

struct Counter : FrameSystem {
  explicit Counter(Engine&) {}
  FramePlace Place() const override { return FramePlace::render; }
  void Render() override { ++renders; }
  int renders = 0;
};

// Makes another facility the first time its own hook runs, as a first click sound would.
struct Maker : FrameSystem {
  explicit Maker(Engine& engine) : engine(engine) {}
  FramePlace Place() const override { return FramePlace::ui; }
  void DeliverPointerEvents() override { engine.Facility<Counter>(); }
  Engine& engine;
};

TEST_F(EngineFixture, FacilityMadeInsideAHookJoinsTheSameFrame) {
  engine.Facility<Maker>();
  RunFrames(1);
  EXPECT_EQ(engine.Facility<Counter>().renders, 1) << "the new facility renders in the frame it was made";
  RunFrames(2);
  EXPECT_EQ(&engine.Facility<Counter>(), &engine.Facility<Counter>());
  EXPECT_EQ(engine.Facility<Counter>().renders, 3);
}

// Facilities of the platform-events step that write their name into one shared log.
std::vector<std::string> heard;

template <FramePlace place>
struct Listener : FrameSystem {
  explicit Listener(Engine&) {}
  FramePlace Place() const override { return place; }
  void PollPlatformEvents() override { heard.push_back(Name()); }
  static std::string Name() {
    switch (place) {
      case FramePlace::adNetworks: return "ads";
      case FramePlace::window: return "window";
      case FramePlace::notifications: return "reminders";
      default: return "bot";
    }
  }
};
using AdsListener = Listener<FramePlace::adNetworks>;
using WindowListener = Listener<FramePlace::window>;
using ReminderListener = Listener<FramePlace::notifications>;
using BotListener = Listener<FramePlace::autopilot>;

// Makes the window's stand-in during its own turn, as a facility first used from a hook would.
struct LateWindowMaker : FrameSystem {
  explicit LateWindowMaker(Engine& engine) : engine(engine) {}
  FramePlace Place() const override { return FramePlace::notifications; }
  void PollPlatformEvents() override {
    heard.push_back("maker");
    engine.Facility<WindowListener>();
  }
  Engine& engine;
};

class FacilityOrderTest : public EngineFixture {
protected:
  void SetUp() override { heard.clear(); }
  std::vector<std::string> Frame() {
    heard.clear();
    RunFrames(1);
    return heard;
  }
};

TEST_F(FacilityOrderTest, FacilitiesRunByTheirPlaceNotByWhenTheyWereMade) {
  engine.Facility<BotListener>();
  engine.Facility<ReminderListener>();
  EXPECT_EQ(Frame(), (std::vector<std::string>{"reminders", "bot"}));
  // Made last, both still run ahead of the two made first.
  engine.Facility<WindowListener>();
  engine.Facility<AdsListener>();
  EXPECT_EQ(Frame(), (std::vector<std::string>{"ads", "window", "reminders", "bot"}));
}

TEST_F(FacilityOrderTest, FacilityMadeDuringAStepBehindItsPlaceTakesItFromTheNextFrame) {
  engine.Facility<BotListener>();
  engine.Facility<LateWindowMaker>();
  EXPECT_EQ(Frame(), (std::vector<std::string>{"maker", "bot"})) << "the window's turn had passed";
  EXPECT_EQ(Frame(), (std::vector<std::string>{"window", "maker", "bot"}));
}

TEST_F(FacilityOrderTest, RemovedSystemLeavesTheOthersTheirTurns) {
  WindowListener window(engine);
  engine.Facility<AdsListener>();
  engine.AddSystem(&window);
  engine.Facility<BotListener>();
  EXPECT_EQ(Frame(), (std::vector<std::string>{"ads", "window", "bot"}));
  engine.RemoveSystem(&window);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"ads", "bot"}));
}

}  // namespace
