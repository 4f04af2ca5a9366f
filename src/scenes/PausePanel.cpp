/*
 * Builds the race's pause page: a dim cover carrying RacePause, with an opaque box holding the
 * title and the continue button.
 */
#include "scenes/PausePanel.h"

#include "platform/object/Engine.h"
#include "race/RacePause.h"
#include "scenes/UiParts.h"

SceneObject& PausePanel::Build(Engine& engine, SceneObject& canvas) {
  SceneObject& page = UiParts::Fill(engine, canvas, "PausePage", false);
  // Black at 60 percent opacity, so the race stays visible around the box.
  UiParts::Paint(page, {0.0f, 0.0f, 0.0f, 0.6f}, true);
  auto* pause = page.AddComponent<RacePause>();
  // Opaque, so whatever the race showed when it paused (the countdown) stays behind it.
  SceneObject& box = UiParts::Rect(engine, page, "PauseBox", UiParts::kCentre, {560.0f, 340.0f}, {0.0f, 20.0f});
  UiParts::Paint(box, {0.12f, 0.14f, 0.22f, 1.0f}, true);
  UiParts::Label(engine, box, "PauseTitle", "Paused", 64, UiParts::kCentre, {500.0f, 90.0f}, {0.0f, 70.0f},
                 {1.0f, 0.78f, 0.15f, 1.0f});
  // The click handler keeps this Ref instead of the raw pointer, so a click after the component is
  // gone does nothing.
  const Ref<RacePause> ref(pause);
  UiParts::MakeButton(engine, box, "ContinueButton", "Continue", UiParts::kCentre, {320.0f, 90.0f}, {0.0f, -60.0f},
                      {0.15f, 0.6f, 0.25f, 1.0f}, {UiParts::ClickSound(), [ref] {
                        if (ref) ref->Continue();
                      }});
  return page;
}
