/*
 * Builds UI objects in layers: Rect and Fill create the object, Paint and Write put an image or a
 * text on it, and the larger builders combine these. Every builder but LabelSize and ClickSound
 * adds to a scene object and hands back a reference for further setup. No state is kept between
 * calls.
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

#include <algorithm>

namespace {
constexpr float kLabelHeightShare = 0.45f;
constexpr int kLargestLabel = 40;
}  // namespace

SceneObject& UiParts::Rect(Engine& engine, SceneObject& parent, const std::string& name, glm::vec2 anchor,
                           glm::vec2 size, glm::vec2 offset, bool active) {
  SceneObject& object = *engine.CreateObject(name, &parent, active);
  object.AddComponent<RectTransform>()->Place(anchor, size, offset);
  return object;
}

SceneObject& UiParts::Fill(Engine& engine, SceneObject& parent, const std::string& name, bool active) {
  return *engine.CreateObject(name, &parent, active);
}

Image& UiParts::Paint(SceneObject& object, const glm::vec4& colour, bool takesPresses) {
  auto* image = object.AddComponent<Image>();
  image->color = colour;
  image->raycastTarget = takesPresses;
  return *image;
}

Text& UiParts::Write(SceneObject& object, const std::string& text, int fontSize, const glm::vec4& colour) {
  auto* label = object.AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = colour;
  // Keeps a label from taking the press meant for the button face behind it.
  label->raycastTarget = false;
  return *label;
}

Text& UiParts::Label(Engine& engine, SceneObject& parent, const std::string& name, const std::string& text,
                     int fontSize, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, const glm::vec4& colour) {
  return Write(Rect(engine, parent, name, anchor, size, offset), text, fontSize, colour);
}

// The share is truncated, then capped: a button 60 high gets size 27, and from a height of 89
// upwards the size stays at 40.
int UiParts::LabelSize(glm::vec2 buttonSize) {
  return std::min(static_cast<int>(buttonSize.y * kLabelHeightShare), kLargestLabel);
}

SceneObject& UiParts::LoadingOverlay(Engine& engine, SceneObject& parent, const std::string& name) {
  // Only the overlay itself is created inactive; the spinner and the text are created active
  // beneath it, so the overlay alone has to be switched on.
  SceneObject& overlay = Fill(engine, parent, name, false);
  // Fully opaque and taking presses, so while shown it both hides and blocks the screen behind it.
  Paint(overlay, {0.05f, 0.06f, 0.1f, 1.0f}, true);
  auto* animation = overlay.AddComponent<LoadingAnimation>();
  SceneObject& spinner = Rect(engine, overlay, name + "Spinner", kCentre, {90.0f, 90.0f}, {0.0f, 40.0f});
  Paint(spinner, {1.0f, 0.78f, 0.15f, 1.0f}, false);
  // The animation works on these two children through the pointers set here, so they must exist as
  // long as the overlay does.
  animation->rotator = &spinner;
  animation->LoadingText = &Label(engine, overlay, name + "Text", "Loading", 44, kCentre, {400.0f, 64.0f},
                                  {0.0f, -60.0f});
  return overlay;
}

std::function<void()> UiParts::ClickSound() {
  return [] {
    // The manager is looked up at each click and not captured, so the callback can be made before
    // there is one. Without a manager the click is silent and any later callbacks still run.
    if (auto* sound = SoundManager::instance.Get()) sound->PlayButtonClickSound();
  };
}

Button& UiParts::MakeButton(Engine& engine, SceneObject& parent, const std::string& name, const std::string& label,
                            glm::vec2 anchor, glm::vec2 size, glm::vec2 offset, const glm::vec4& colour,
                            std::vector<std::function<void()>> onClick) {
  SceneObject& object = Rect(engine, parent, name, anchor, size, offset);
  Image& face = Paint(object, colour, true);
  auto* button = object.AddComponent<Button>();
  // The button needs the image on its own object as its graphic, so Paint has to come first.
  button->targetGraphic = &face;
  button->onClick = std::move(onClick);
  object.AddComponent<ButtonClickEffect>();
  // The text goes on a child that fills the button, as the button's own object already carries the
  // face image. Its size comes from the button's height, so a long label in a narrow button is not
  // shrunk to fit.
  Write(Fill(engine, object, name + "Label"), label, LabelSize(size), glm::vec4(1.0f));
  return *button;
}
