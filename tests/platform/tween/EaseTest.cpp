// Easing curves: values at known points, exact ends, overshoots, and lookup by name and number.
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the easing functions at sample points, then the ends of each curve, then the two lookups
// that turn a name or a number into an ease. The two constants bound the sweep over the curves and
// the range of valid numbers. They rely on the enumerators running without gaps from Linear to
// Spring; a curve added after Spring goes unswept until kLastEase is moved.
constexpr int kFirstEase = static_cast<int>(Ease::Linear);
constexpr int kLastEase = static_cast<int>(Ease::Spring);

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, ValuesAtKnownPoints) {
  // Out curves mirror their In curves, so their values at 0.5 add up to 1, as with 0.125 and 0.875
  // for the cubics. In-out curves mirror about their middle: the cubic gives 4 x 0.25³ = 0.0625 at
  // 0.25 and 1 - 0.0625 at 0.75.
  const EasePoint table[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      // Back curves dip below 0 before they leave and shoot past 1 before they land.
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InOutBack, 0.75f, 1.0996818f},
      {Ease::InOutBack, 0.5f, 0.5f},
      // Elastic curves swing a quarter of the way past their ends.
      {Ease::OutElastic, 0.1f, 1.25f},
      {Ease::InElastic, 0.9f, -0.25f},
      {Ease::InOutElastic, 0.5f, 0.5f},
      // The spring overshoots by about 30 %, dips under 1, and is level with 1 half way.
      {Ease::Spring, 1.0f / 3.0f, 1.2962963f},
      {Ease::Spring, 0.5f, 1.0f},
      {Ease::Spring, 2.0f / 3.0f, 0.9629630f},
  };
  for (const EasePoint& point : table) {
    EXPECT_NEAR(EaseValue(point.ease, point.t), point.expected, 1e-5f)
        << "ease " << static_cast<int>(point.ease) << " at t = " << point.t << ": expected " << point.expected
        << ", got " << EaseValue(point.ease, point.t);
  }
}

TEST(EaseTest, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOneWithTimeClamped) {
  // The ends are compared without tolerance, for overshooting curves too. Just inside them, a
  // change of 0.01 over 0.0001 of time is allowed, which leaves room for steep starts but not for
  // a jump.
  for (int number = kFirstEase; number <= kLastEase; ++number) {
    const Ease ease = static_cast<Ease>(number);
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << "ease " << number;
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << "ease " << number;
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << "ease " << number << " before its start";
    EXPECT_EQ(EaseValue(ease, 2.0f), 1.0f) << "ease " << number << " after its end";
    // Continuous into its ends: no curve jumps on its first or last step.
    EXPECT_NEAR(EaseValue(ease, 1e-4f), 0.0f, 0.01f) << "ease " << number;
    EXPECT_NEAR(EaseValue(ease, 1.0f - 1e-4f), 1.0f, 0.01f) << "ease " << number;
  }
}

TEST(EaseTest, NamesUsedByDataFiles) {
  const std::pair<std::string, Ease> known[] = {
      {"linear", Ease::Linear},
      {"easeInOutSine", Ease::InOutSine},
      {"easeInBack", Ease::InBack},
      {"easeOutBack", Ease::OutBack},
      {"easeInOutBack", Ease::InOutBack},
      {"easeOutElastic", Ease::OutElastic},
      {"easeInOutCubic", Ease::InOutCubic},
      {"spring", Ease::Spring},
  };
  for (const auto& [name, ease] : known) {
    const std::optional<Ease> found = EaseByName(name);
    // Stops the test here on a miss, because the next line reads the optional.
    ASSERT_TRUE(found.has_value()) << "expected \"" << name << "\" to name an ease";
    EXPECT_EQ(static_cast<int>(*found), static_cast<int>(ease)) << name;
  }
  // Matching is exact: another case, hyphens or a trailing space find nothing, and neither does a
  // well-formed name that no curve has.
  for (const char* unknown : {"", "EaseOutBack", "ease-out-back", "easeOutBounce", "easeOutBack "})
    EXPECT_FALSE(EaseByName(unknown).has_value()) << "expected \"" << unknown << "\" to name nothing";
}

TEST(EaseTest, NumbersStartWithLinearAtOneAndLeaveZeroForCustomCurves) {
  // An empty optional is unequal to any ease, so a failed lookup fails these checks as well.
  EXPECT_EQ(EaseFromNumber(1), Ease::Linear);
  EXPECT_EQ(EaseFromNumber(12), Ease::OutBack);
  EXPECT_EQ(EaseFromNumber(kLastEase), Ease::Spring);
  // Covers the numbers just outside both ends of the range.
  for (int number : {0, -1, kLastEase + 1})
    EXPECT_FALSE(EaseFromNumber(number).has_value()) << "expected no ease numbered " << number;
}

}  // namespace
