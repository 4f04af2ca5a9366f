/*
 * Assembles interface objects from a few primitives: one call makes an object in the scene tree,
 * another puts an image or a text on it, and UiStyle then fills in the look. Labels, icons,
 * overlays and buttons are compositions of those steps. Creation comes first, then the component,
 * then styling, and local overrides last, because styling writes over fields such as the font
 * size. References to the new parts are returned so callers can wire them into their own scripts.
 */
#include "scenes/builders/UiParts.h"

#include "menu/ButtonClickEffect.h"
#include "menu/LoadingAnimation.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "race/SoundManager.h"

#include <algorithm>

SceneObject& UiParts::Rect(Engine& engine, SceneObject& parent, const std::string& name, const Place& place,
                           bool active) {
  SceneObject& object = *engine.CreateObject(name, &parent, active);
  object.AddComponent<RectTransform>()->Place(place.anchor, place.size, place.offset);
  return object;
}

// Adds no RectTransform, unlike Rect; a caller that has to set a pivot or a size needs Rect
// instead.
SceneObject& UiParts::Fill(Engine& engine, SceneObject& parent, const std::string& name, bool active) {
  return *engine.CreateObject(name, &parent, active);
}

// Adds a new Image at each call, so use it once per object. Panel and PageBackground call it
// themselves and must not follow it on the same object.
Image& UiParts::Paint(SceneObject& object, const glm::vec4& colour, bool takesPresses) {
  auto* image = object.AddComponent<Image>();
  image->color = colour;
  image->raycastTarget = takesPresses;
  return *image;
}

Image& UiParts::Panel(SceneObject& object, PanelTone tone, bool takesPresses) {
  Image& image = Paint(object, UiStyle::kWhite, takesPresses);
  UiStyle::Panel(image, tone);
  return image;
}

Image& UiParts::PageBackground(SceneObject& object) {
  Image& image = Paint(object, UiStyle::kWhite, true);
  UiStyle::Page(image);
  return image;
}

Image& UiParts::Icon(Engine& engine, SceneObject& parent, const std::string& name, UiIcon icon, float side,
                     glm::vec2 offset) {
  Image& image = Paint(Rect(engine, parent, name, {.size = {side, side}, .offset = offset}), UiStyle::kWhite, false);
  image.sprite = UiIcons::Picture(icon);
  // Keeps a picture that isn't square from being stretched to the square rect.
  image.preserveAspect = true;
  return image;
}

namespace {
// Room between a button's edge, its icon and its label.
constexpr float kButtonPadding = 16.0f;
constexpr float kIconGap = 8.0f;
constexpr int kSmallestLabel = 16;
constexpr float kLabelInset = 12.0f;
}  // namespace

Text& UiParts::Write(SceneObject& object, const std::string& text, TextRole role, const glm::vec4& colour) {
  auto* label = object.AddComponent<Text>();
  label->text = text;
  UiStyle::Style(*label, role);
  label->color = colour;
  // A press on the words has to reach what is behind them, such as the face of the button the
  // label belongs to.
  label->raycastTarget = false;
  return *label;
}

Text& UiParts::Label(Engine& engine, SceneObject& parent, const LabelOptions& options) {
  Text& text = Write(
      Rect(engine, parent, options.name, {.anchor = options.anchor, .size = options.size, .offset = options.offset}),
      options.text, options.role, options.colour);
  // Has to follow Write: it works from the font size and the outline that the role has already
  // set.
  if (options.overScene) UiStyle::OverScene(text);
  return text;
}

SceneObject& UiParts::LoadingOverlay(Engine& engine, SceneObject& parent, const std::string& name) {
  // Inactive before anything is added, so LoadingAnimation has its spinner and text pointers set
  // by the time it is activated.
  SceneObject& overlay = Fill(engine, parent, name, false);
  PageBackground(overlay);
  auto* animation = overlay.AddComponent<LoadingAnimation>();
  SceneObject& spinner = Rect(engine, overlay, name + "Spinner", {.size = {90.0f, 90.0f}, .offset = {0.0f, 40.0f}});
  Paint(spinner, UiStyle::kGold, false);
  animation->rotator = &spinner;
  animation->LoadingText = &Label(engine, overlay,
                                  {.name = name + "Text",
                                   .text = "Loading",
                                   .role = TextRole::Heading,
                                   .size = {400.0f, 64.0f},
                                   .offset = {0.0f, -60.0f}});
  return overlay;
}

std::function<void()> UiParts::ClickSound() {
  return [] {
    // Looked up at each click, not when the handler is made, so a button can be built before there
    // is a SoundManager. Without one the click is silent.
    if (auto* sound = SoundManager::instance.Get()) sound->PlayButtonClickSound();
  };
}

Button& UiParts::MakeButton(Engine& engine, SceneObject& parent, ButtonOptions options) {
  SceneObject& object =
      Rect(engine, parent, options.name, {.anchor = options.anchor, .size = options.size, .offset = options.offset});
  Image& face = Paint(object, UiStyle::kWhite, true);
  UiStyle::Button(face, options.tone, options.size);
  auto* button = object.AddComponent<Button>();
  button->targetGraphic = &face;
  button->onClick = std::move(options.onClick);
  object.AddComponent<ButtonClickEffect>();

  const bool withIcon = options.icon != UiIcon::None;
  // False only for an icon without text, which then stands in the middle. The label object is made
  // in either case, so its name can be relied on.
  const bool withLabel = !options.label.empty() || !withIcon;
  // At 300 × 80 with both, the icon is 49.6 wide and spans -134 to -84.4; the label runs from
  // -76.4 to 134, so it is 210.4 wide and centred at 28.8.
  const float iconSide = UiStyle::IconSize(options.size, withLabel);
  // The label takes what the icon leaves of the button, inside its padding, so the two never meet;
  // a long label is set smaller until it fits.
  const float left = -options.size.x / 2.0f + kButtonPadding + (withIcon ? iconSide + kIconGap : 0.0f);
  // On a small icon button this can fall left of `left`: at 40 × 40 they are 4 and 28.8. The width
  // below is therefore held to at least 1.
  const float right = options.size.x / 2.0f - kButtonPadding;
  // Short enough that a label would rather shrink than break into two lines.
  SceneObject& labelObject = Rect(engine, object, options.name + "Label",
                                  {.size = {std::max(right - left, 1.0f), options.size.y - 2.0f * kLabelInset},
                                   .offset = {(left + right) / 2.0f, 0.0f}});
  Text& label = Write(labelObject, options.label, TextRole::Heading);
  // These replace what the Heading role has just set, so they must stay after Write: the size now
  // follows the button's height, and the rim is thinner than a heading's.
  label.fontSize = UiStyle::ButtonLabelSize(options.size);
  label.minFontSize = kSmallestLabel;
  label.outline = 1.5f;
  label.shadow = 2.0f;
  label.outlineColor = {0.0f, 0.0f, 0.0f, 0.45f};
  if (withIcon) {
    const float x = withLabel ? -options.size.x / 2.0f + kButtonPadding + iconSide / 2.0f : 0.0f;
    Icon(engine, object, options.name + "Icon", options.icon, iconSide, {x, 0.0f});
  }
  return *button;
}
