#include "platform/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The classic overshoot of the back curves (about 10 %), and its larger in-out counterpart.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// One elastic swing lasts 0.3 of the tween (0.45 for in-out, which swings at both ends).
constexpr float kElasticTurn = 2.0f * kPi / 3.0f;
constexpr float kElasticInOutTurn = 2.0f * kPi / 4.5f;

constexpr std::array<std::pair<std::string_view, Ease>, 17> kNames{{
    {"linear", Ease::Linear},
    {"easeInSine", Ease::InSine},
    {"easeOutSine", Ease::OutSine},
    {"easeInOutSine", Ease::InOutSine},
    {"easeInQuad", Ease::InQuad},
    {"easeOutQuad", Ease::OutQuad},
    {"easeInOutQuad", Ease::InOutQuad},
    {"easeInCubic", Ease::InCubic},
    {"easeOutCubic", Ease::OutCubic},
    {"easeInOutCubic", Ease::InOutCubic},
    {"easeInBack", Ease::InBack},
    {"easeOutBack", Ease::OutBack},
    {"easeInOutBack", Ease::InOutBack},
    {"easeInElastic", Ease::InElastic},
    {"easeOutElastic", Ease::OutElastic},
    {"easeInOutElastic", Ease::InOutElastic},
    {"spring", Ease::Spring},
}};

float Squared(float x) { return x * x; }
float Cubed(float x) { return x * x * x; }

}  // namespace

float EaseValue(Ease ease, float t) {
  // Exact ends (also for NaN), so a finished tween sits exactly on its end value.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return (1.0f - std::cos(kPi * t)) / 2.0f;
    case Ease::InQuad: return Squared(t);
    case Ease::OutQuad: return 1.0f - Squared(1.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * Squared(t) : 1.0f - Squared(2.0f - 2.0f * t) / 2.0f;
    case Ease::InCubic: return Cubed(t);
    case Ease::OutCubic: return 1.0f - Cubed(1.0f - t);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * Cubed(t) : 1.0f - Cubed(2.0f - 2.0f * t) / 2.0f;
    case Ease::InBack: return (kBack + 1.0f) * Cubed(t) - kBack * Squared(t);
    case Ease::OutBack: return 1.0f + (kBack + 1.0f) * Cubed(t - 1.0f) + kBack * Squared(t - 1.0f);
    case Ease::InOutBack:
      return t < 0.5f
                 ? Squared(2.0f * t) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut) / 2.0f
                 : (Squared(2.0f * t - 2.0f) * ((kBackInOut + 1.0f) * (2.0f * t - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
    case Ease::InElastic: return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticTurn);
    case Ease::OutElastic: return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticTurn) + 1.0f;
    case Ease::InOutElastic:
      return t < 0.5f
                 ? -std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOutTurn) / 2.0f
                 : std::exp2(10.0f - 20.0f * t) * std::sin((20.0f * t - 11.125f) * kElasticInOutTurn) / 2.0f + 1.0f;
    // A swing of one and a half turns that dies away as the cube of the time left: it passes 1 at a
    // sixth of the way, peaks near 1.3 at a third, dips just below 1 at two thirds and lands on 1.
    case Ease::Spring: return 1.0f - Cubed(1.0f - t) * std::cos(3.0f * kPi * t);
  }
  return t;
}

std::optional<Ease> EaseByName(std::string_view name) {
  for (const auto& [known, ease] : kNames)
    if (known == name) return ease;
  return std::nullopt;
}

std::optional<Ease> EaseFromNumber(int number) {
  if (number < static_cast<int>(Ease::Linear) || number > static_cast<int>(Ease::Spring)) return std::nullopt;
  return static_cast<Ease>(number);
}
