/*
 * Holds the look of the screens as numbers and writes it onto images and texts that already exist.
 * A tone or role picks the colours and font, while button corners, button labels and icons are
 * scaled from the button's size up to a cap. Each function sets only the fields its style needs
 * and leaves the others as they were, so a style laid over another can keep parts of the first.
 */
#include "scenes/builders/UiStyle.h"

#include "platform/ui/Image.h"

#include <algorithm>

namespace {
constexpr float kLabelHeightShare = 0.45f;
constexpr int kLargestLabel = 40;
constexpr float kButtonRoundness = 0.34f;
constexpr float kLargestButtonRadius = 26.0f;
constexpr float kButtonShadow = 6.0f;
constexpr float kPanelRadius = 30.0f;
constexpr float kPlateRadius = 20.0f;

// The two ends of a vertical gradient. Only the bottom has an alpha, so a see-through tone such as
// Hud sets it there.
struct Face {
  glm::vec3 top;
  glm::vec4 bottom;
};

Face ButtonFace(ButtonTone tone) {
  switch (tone) {
    case ButtonTone::Go: return {{0.5f, 0.88f, 0.32f}, {0.13f, 0.55f, 0.17f, 1.0f}};
    case ButtonTone::Plain: return {{0.38f, 0.7f, 1.0f}, {0.13f, 0.38f, 0.86f, 1.0f}};
    case ButtonTone::Back: return {{0.66f, 0.68f, 0.8f}, {0.36f, 0.38f, 0.5f, 1.0f}};
    // An amber deep enough at the bottom for a white label.
    case ButtonTone::Spend: return {{1.0f, 0.74f, 0.22f}, {0.86f, 0.38f, 0.04f, 1.0f}};
    case ButtonTone::Danger: return {{1.0f, 0.46f, 0.42f}, {0.8f, 0.15f, 0.2f, 1.0f}};
    case ButtonTone::Hud: return {{0.2f, 0.24f, 0.4f}, {0.08f, 0.1f, 0.2f, 0.78f}};
    case ButtonTone::Picture: return {{1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    case ButtonTone::Quiet: return {{0.34f, 0.38f, 0.56f}, {0.2f, 0.22f, 0.36f, 1.0f}};
  }
  // Plain white for a value that matches no case.
  return {{1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
}
}  // namespace

glm::vec4 UiStyle::ButtonColour(ButtonTone tone) { return ButtonFace(tone).bottom; }

void UiStyle::Button(Image& image, ButtonTone tone, glm::vec2 size) {
  const Face face = ButtonFace(tone);
  image.color = face.bottom;
  image.cornerRadius = std::min(size.y * kButtonRoundness, kLargestButtonRadius);
  // Leaves the top colour unset, so no gradient is written for a picture. The cap of 14 matters
  // from about 41 high; a lower button keeps its smaller radius.
  if (tone == ButtonTone::Picture) {
    // The picture is the face: rounded a little, with its shadow.
    image.cornerRadius = std::min(image.cornerRadius, 14.0f);
    image.shadow = kButtonShadow;
    return;
  }
  image.topColor = face.top;
  image.shadow = tone == ButtonTone::Hud ? 0.0f : kButtonShadow;
}

void UiStyle::Panel(Image& image, PanelTone tone) {
  switch (tone) {
    case PanelTone::Popup:
      image.color = {0.12f, 0.15f, 0.36f, 1.0f};
      image.topColor = glm::vec3(0.24f, 0.32f, 0.66f);
      image.cornerRadius = kPanelRadius;
      image.shadow = 14.0f;
      return;
    case PanelTone::Plate:
      image.color = {0.08f, 0.1f, 0.26f, 0.85f};
      image.topColor = glm::vec3(0.2f, 0.26f, 0.52f);
      image.cornerRadius = kPlateRadius;
      image.shadow = 4.0f;
      return;
    // Sets no shadow, so the image keeps the one it has.
    case PanelTone::Glass:
      image.color = {0.04f, 0.05f, 0.14f, 0.6f};
      image.topColor = glm::vec3(0.12f, 0.15f, 0.32f);
      image.cornerRadius = kPlateRadius;
      return;
  }
}

void UiStyle::Page(Image& image) {
  image.color = {0.14f, 0.36f, 0.8f, 1.0f};
  image.topColor = glm::vec3(0.4f, 0.76f, 1.0f);
}

int UiStyle::FontSize(TextRole role) {
  switch (role) {
    case TextRole::Countdown: return 140;
    case TextRole::Display: return 64;
    case TextRole::Title: return 52;
    case TextRole::Heading: return 42;
    case TextRole::Lead: return 34;
    case TextRole::Body: return 30;
    case TextRole::Caption: return 26;
    case TextRole::Small: return 22;
    case TextRole::Tiny: return 17;
  }
  return 30;
}

void UiStyle::Style(Text& text, TextRole role) {
  // Set first, since the rim and drop below are computed from it: a Heading of 42 gets 2.52 for
  // each. The other roles leave outline and shadow untouched.
  text.fontSize = FontSize(role);
  const bool display =
      role == TextRole::Countdown || role == TextRole::Display || role == TextRole::Title || role == TextRole::Heading;
  text.font = display ? FontFamily::Display : FontFamily::Text;
  if (display) {
    // Titles stand off their panels as printed on them: a dark rim and a drop below.
    text.outline = std::max(2.0f, static_cast<float>(text.fontSize) * 0.06f);
    text.shadow = std::max(2.0f, static_cast<float>(text.fontSize) * 0.06f);
    text.outlineColor = kInk;
  }
}

void UiStyle::OverScene(Text& text) {
  // Only ever raises the values, so a heavier rim or drop from the role survives: Countdown keeps
  // its drop of 8.4, while Body at 30 goes to a rim of 2.4 and a drop of 3.
  text.outline = std::max(text.outline, std::max(2.0f, static_cast<float>(text.fontSize) * 0.08f));
  text.shadow = std::max(text.shadow, 3.0f);
  text.outlineColor = kInk;
}

int UiStyle::ButtonLabelSize(glm::vec2 buttonSize) {
  // Rounded down to whole units: 78 high gives 35.1, so 35. The cap takes over from about 89.
  return std::min(static_cast<int>(buttonSize.y * kLabelHeightShare), kLargestLabel);
}

float UiStyle::IconSize(glm::vec2 buttonSize, bool withLabel) {
  const float side = std::min(buttonSize.x, buttonSize.y);
  // Beside a label only the height counts, capped at 52 to leave the text room. Alone, the icon
  // follows the shorter side with no cap, so 120 × 120 gives 74.4.
  return withLabel ? std::min(buttonSize.y * 0.62f, 52.0f) : side * 0.62f;
}
