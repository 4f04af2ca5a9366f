// The two pulsing props: PingPong multiplies its scale with a chosen easing each time it is shown,
// Pingpong scales to fixed values linearly from its first frame.
#include "race/PingPongEased.h"
#include "race/PingpongLinear.h"

#include "support/EngineFixture.h"

#include "platform/tween/Ease.h"

namespace {

class ScalePulseTest : public EngineFixture {
protected:
  template <class Pulse>
  Pulse* MakeProp(const glm::vec3& scale) {
    // The prop is returned inactive so that a test can set the pulse's fields first. Activating it
    // is what starts the pulse.
    SceneObject* prop = engine.CreateObject("Prop", nullptr, false);
    prop->SetLocalScale(scale);
    return prop->AddComponent<Pulse>();
  }
  static void ExpectScale(const Component* pulse, const glm::vec3& expected, const char* when) {
    const glm::vec3 scale = pulse->Object().LocalScale();
    EXPECT_NEAR(scale.x, expected.x, 1e-4f) << when;
    EXPECT_NEAR(scale.y, expected.y, 1e-4f) << when;
    EXPECT_NEAR(scale.z, expected.z, 1e-4f) << when;
  }
};

// X and Y are factors on the rest scale: 2 times 1.5 is 3 and 4 times 0.5 is 2, so halfway out the
// scale is 2.5 by 3. Each leg lasts 0.5 s, out and then back.
TEST_F(ScalePulseTest, PingPongMultipliesItsScaleAfterStartAfterAndComesBackForEver) {
  auto* pulse = MakeProp<PingPong>({2, 4, 3});
  pulse->X = 1.5f;
  pulse->Y = 0.5f;
  pulse->time = 0.5f;
  pulse->startAfter = 0.5f;
  pulse->effectType = Ease::Linear;
  pulse->Object().SetActive(true);

  RunSeconds(0.5);
  ExpectScale(pulse, {2, 4, 3}, "expected no pulse before startAfter");
  RunSeconds(0.25);
  ExpectScale(pulse, {2.5f, 3, 3}, "expected halfway out, the depth untouched");
  RunSeconds(0.25);
  ExpectScale(pulse, {3, 2, 3}, "expected X and Y times the rest scale");
  RunSeconds(0.5);
  ExpectScale(pulse, {2, 4, 3}, "expected back at rest");
  // This brings the clock to 4 s, which is 3.5 s after the delay: three full one-second cycles and
  // one more leg out, so the prop is at its far end again.
  RunSeconds(2.5);
  ExpectScale(pulse, {3, 2, 3}, "expected the pulse still going");
}

TEST_F(ScalePulseTest, PingPongDefaultEasingBacksOffBeforeGrowing) {
  auto* pulse = MakeProp<PingPong>({1, 1, 1});
  pulse->Object().SetActive(true);
  // The timing fields keep their defaults here. The first check falls 0.05 s into a 0.3 s leg,
  // where an ease-in-back curve is still below zero and so shrinks the prop before growing it.
  RunSeconds(1.0 + 0.05);
  EXPECT_LT(pulse->Object().LocalScale().x, 1.0f) << "expected an ease-in-back dip below the rest scale";
  RunSeconds(0.25);
  ExpectScale(pulse, {1.1f, 1.1f, 1}, "expected the full pulse after 0.3 s");
}

TEST_F(ScalePulseTest, PingpongScalesToItsValuesLinearlyFromItsFirstFrame) {
  auto* pulse = MakeProp<Pingpong>({1, 1, 2});
  pulse->x = 2.0f;
  pulse->y = 3.0f;
  pulse->time = 0.5f;
  pulse->startAfter = 1.0f;
  pulse->Object().SetActive(true);
  // The delay counts from the component's first frame and not from its activation, so that frame
  // is run before the timed second.
  RunFrames(1);  // the first frame
  RunSeconds(1.0);
  ExpectScale(pulse, {1, 1, 2}, "expected no pulse before startAfter");
  RunSeconds(0.25);
  // Linear easing puts x midway from 1 to 2 and y midway from 1 to 3.
  ExpectScale(pulse, {1.5f, 2, 2}, "expected a linear halfway point");
  RunSeconds(0.25);
  ExpectScale(pulse, {2, 3, 2}, "expected the set scale, the depth untouched");
  RunSeconds(0.5);
  ExpectScale(pulse, {1, 1, 2}, "expected back at the start");
}

}  // namespace
