/*
 * Maps the purpose of a button or text to its colour or size. The switches have no default case,
 * so a compiler that checks enum switches can point out a newly added value; the returns after
 * them catch values outside the enum.
 */
#include "scenes/UiStyle.h"

#include <algorithm>

namespace {
constexpr float kLabelHeightShare = 0.45f;
constexpr int kLargestLabel = 40;
}  // namespace

glm::vec4 UiStyle::ButtonColour(ButtonTone tone) {
  switch (tone) {
    case ButtonTone::Go: return {0.15f, 0.6f, 0.25f, 1.0f};
    case ButtonTone::Plain: return {0.15f, 0.4f, 0.8f, 1.0f};
    case ButtonTone::Back: return {0.45f, 0.45f, 0.5f, 1.0f};
    // An amber deep enough for a white label.
    case ButtonTone::Spend: return {0.85f, 0.42f, 0.08f, 1.0f};
    case ButtonTone::Danger: return {0.75f, 0.2f, 0.2f, 1.0f};
    case ButtonTone::Hud: return {0.1f, 0.12f, 0.2f, 0.8f};
    case ButtonTone::Picture: return kWhite;
    case ButtonTone::Quiet: return {0.18f, 0.2f, 0.3f, 1.0f};
  }
  return kWhite;
}

int UiStyle::FontSize(TextRole role) {
  switch (role) {
    case TextRole::Countdown: return 140;
    case TextRole::Display: return 64;
    case TextRole::Title: return 52;
    case TextRole::Heading: return 42;
    case TextRole::Lead: return 36;
    case TextRole::Body: return 30;
    case TextRole::Caption: return 26;
    case TextRole::Small: return 22;
    case TextRole::Tiny: return 17;
  }
  return 30;
}

int UiStyle::ButtonLabelSize(glm::vec2 buttonSize) {
  // The fraction is cut off before the cap applies: a height of 64 gives 28.8, so 28, while 120
  // gives 54, so 40.
  return std::min(static_cast<int>(buttonSize.y * kLabelHeightShare), kLargestLabel);
}
