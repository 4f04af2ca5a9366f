// Custom curves: straight and smooth runs between keys, holding outside them, and key order.
#include "platform/tween/Curve.h"

#include <gtest/gtest.h>

namespace {

using Key = Curve::Key;

// The middle key is the peak, so the two runs slope in opposite directions and a mix-up of
// neighbouring keys would show.
TEST(CurveTest, LinearRunsStraightBetweenKeysAndHoldsOutsideThem) {
  const Curve curve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.5f}}, Curve::Interpolation::Linear);
  // At 0.25 the curve is half way from 0 up to 1; at 0.75 it is half way from 1 down to 0.5, which
  // gives 0.75. The times -1 and 3 take the value of the nearest end key.
  const std::pair<float, float> table[] = {{-1.0f, 0.0f},  {0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f},
                                           {0.75f, 0.75f}, {1.0f, 0.5f}, {3.0f, 0.5f}};
  for (const auto& [t, expected] : table)
    EXPECT_NEAR(curve.Evaluate(t), expected, 1e-6f)
        << "at t = " << t << ": expected " << expected << ", got " << curve.Evaluate(t);
}

TEST(CurveTest, SmoothTwoKeysEaseInAndOut) {
  // Without a mode the curve is smooth. The expected values follow 3t² - 2t³: at 0.25 that is
  // 0.1875 - 0.03125 = 0.15625.
  const Curve curve({{0.0f, 0.0f}, {1.0f, 1.0f}});
  // The smoothstep: flat at both keys.
  EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(curve.Evaluate(0.75f), 0.84375f, 1e-6f);
  EXPECT_EQ(curve.Evaluate(1.0f), 1.0f);
}

TEST(CurveTest, SmoothInnerKeyIsPassedThroughWithTheSlopeOfItsNeighbours) {
  const Curve curve({{0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}});
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
  // Measures the slope across the inner key. A curve that went flat at each key would give about 0
  // here, although it passes through the same point.
  const float slope = (curve.Evaluate(0.501f) - curve.Evaluate(0.499f)) / 0.002f;
  EXPECT_NEAR(slope, 1.0f, 1e-2f) << "expected the slope between the neighbours, 1, got " << slope;
}

TEST(CurveTest, KeysAreSortedByTime) {
  const Curve sorted({{0.0f, 0.0f}, {0.5f, 2.0f}, {1.0f, 1.0f}}, Curve::Interpolation::Linear);
  const Curve shuffled({{1.0f, 1.0f}, {0.0f, 0.0f}, {0.5f, 2.0f}}, Curve::Interpolation::Linear);
  // Exact equality is fair, since both curves should hold the same keys once sorted.
  for (float t : {0.1f, 0.4f, 0.6f, 0.9f}) EXPECT_EQ(shuffled.Evaluate(t), sorted.Evaluate(t)) << "at t = " << t;
}

TEST(CurveTest, DegenerateCurves) {
  EXPECT_EQ(Curve().Evaluate(0.3f), 0.3f) << "a curve without keys leaves time as it is";
  EXPECT_EQ(Curve({{0.5f, 0.7f}}).Evaluate(0.1f), 0.7f) << "one key is a constant";
  EXPECT_EQ(Curve({{0.5f, 0.7f}}).Evaluate(0.9f), 0.7f) << "one key is a constant";
  // The run between the two keys at 0.5 has no length. The probes stay 0.01 to either side, so the
  // value at exactly 0.5 is left open.
  const Curve step({{0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}, Curve::Interpolation::Linear);
  EXPECT_EQ(step.Evaluate(0.49f), 0.0f);
  EXPECT_EQ(step.Evaluate(0.51f), 1.0f) << "two keys at one time make a step";
}

}  // namespace
