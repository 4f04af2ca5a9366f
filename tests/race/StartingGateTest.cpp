// The start gate opens by itself 3 s after its first frame.
#include "race/StartingGate.h"

#include "support/EngineFixture.h"

#include "platform/anim/AnimationController.h"

namespace {

// Puts an animation and a gate on one object, runs simulated frames and checks at which frame the
// gate lets the animation play.
class StartingGateTest : public EngineFixture {};

TEST_F(StartingGateTest, GateIsHeldAtItsFirstFrameAndOpensThreeSecondsLater) {
  SceneObject* gateObject = engine.CreateObject("Gate");
  auto* opening = gateObject->AddComponent<AnimationController>(AnimationClip("open", 1.0));
  auto* gate = gateObject->AddComponent<StartingGate>();
  RunFrames(1);
  EXPECT_EQ(gate->anim.Get(), opening) << "expected the gate's animation taken at the first frame";
  EXPECT_FALSE(opening->Enabled()) << "expected the opening held at the first frame";
  // The wait counts from frame 1. At 60 frames a second 3 s is 180 frames, so 179 more leave it
  // one short.
  RunFrames(179);
  EXPECT_FALSE(opening->Enabled()) << "expected the gate still shut one frame before 3 s";
  RunFrames(1);
  EXPECT_TRUE(opening->Enabled()) << "expected the gate open 3 s after its first frame";
}

}  // namespace
