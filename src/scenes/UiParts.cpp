/*
 * Creates the objects of the game's screens under a given parent and fits them with their
 * components. The larger builders are put together from the small ones: a label is a Rect with
 * text written on it, and a button is a painted Rect with a filled child for its label. Each
 * returns a reference, so the caller can go on adding to the object or keep its address.
 */
#include "scenes/UiParts.h"

#include "menu/ButtonClickEffect.h"
#include "menu/LoadingAnimation.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "race/SoundManager.h"

SceneObject& UiParts::Rect(Engine& engine, SceneObject& parent, const std::string& name, const Place& place,
                           bool active) {
  SceneObject& object = *engine.CreateObject(name, &parent, active);
  object.AddComponent<RectTransform>()->Place(place.anchor, place.size, place.offset);
  return object;
}

SceneObject& UiParts::Fill(Engine& engine, SceneObject& parent, const std::string& name, bool active) {
  // No RectTransform is added, unlike in Rect: the object has no placement of its own.
  return *engine.CreateObject(name, &parent, active);
}

Image& UiParts::Paint(SceneObject& object, const glm::vec4& colour, bool takesPresses) {
  auto* image = object.AddComponent<Image>();
  image->color = colour;
  image->raycastTarget = takesPresses;
  return *image;
}

namespace {
// Takes a plain size because a button's label is sized by the button's height, not by a TextRole.
Text& WriteSized(SceneObject& object, const std::string& text, int fontSize, const glm::vec4& colour) {
  auto* label = object.AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = colour;
  // Lets a press on a button's label reach the button's face behind it.
  label->raycastTarget = false;
  return *label;
}
}  // namespace

Text& UiParts::Write(SceneObject& object, const std::string& text, TextRole role, const glm::vec4& colour) {
  return WriteSized(object, text, UiStyle::FontSize(role), colour);
}

Text& UiParts::Label(Engine& engine, SceneObject& parent, const LabelSpec& spec) {
  return Write(Rect(engine, parent, spec.name, {.anchor = spec.anchor, .size = spec.size, .offset = spec.offset}),
               spec.text, spec.role, spec.colour);
}

SceneObject& UiParts::LoadingOverlay(Engine& engine, SceneObject& parent, const std::string& name) {
  // Inactive while it is being built, so the animation's two pointers are set before it can be
  // shown.
  SceneObject& overlay = Fill(engine, parent, name, false);
  Paint(overlay, {0.05f, 0.06f, 0.1f, 1.0f}, true);
  auto* animation = overlay.AddComponent<LoadingAnimation>();
  SceneObject& spinner = Rect(engine, overlay, name + "Spinner", {.size = {90.0f, 90.0f}, .offset = {0.0f, 40.0f}});
  Paint(spinner, UiStyle::kGold, false);
  animation->rotator = &spinner;
  animation->LoadingText = &Label(engine, overlay, {.name = name + "Text", .text = "Loading", .role = TextRole::Heading,
                                                    .size = {400.0f, 64.0f}, .offset = {0.0f, -60.0f}});
  return overlay;
}

std::function<void()> UiParts::ClickSound() {
  // Looks the manager up at each click, so buttons can be built before it exists and stay silent
  // without it.
  return [] {
    if (auto* sound = SoundManager::instance.Get()) sound->PlayButtonClickSound();
  };
}

Button& UiParts::MakeButton(Engine& engine, SceneObject& parent, ButtonSpec spec) {
  SceneObject& object =
      Rect(engine, parent, spec.name, {.anchor = spec.anchor, .size = spec.size, .offset = spec.offset});
  Image& face = Paint(object, UiStyle::ButtonColour(spec.tone), true);
  auto* button = object.AddComponent<Button>();
  button->targetGraphic = &face;
  // Only the callbacks are moved out: the spec's name, label and size are still read below.
  button->onClick = std::move(spec.onClick);
  object.AddComponent<ButtonClickEffect>();
  WriteSized(Fill(engine, object, spec.name + "Label"), spec.label, UiStyle::ButtonLabelSize(spec.size),
             UiStyle::kWhite);
  return *button;
}
