// Facilities: one per engine, made on first use, taking part in the frame from then on.
#include "support/EngineFixture.h"

namespace {

struct Counter : FrameSystem {
  explicit Counter(Engine&) {}
  void Render() override { ++renders; }
  int renders = 0;
};

// Makes another facility the first time its own hook runs, as a first click sound would.
struct Maker : FrameSystem {
  explicit Maker(Engine& engine) : engine(engine) {}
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

}  // namespace
