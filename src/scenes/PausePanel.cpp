/*
 * Builds the race's pause page, hidden until activated: a dimmed layer that catches presses,
 * holding an opaque box with the title and button. The page object itself carries the RacePause
 * that the button resumes through.
 */
#include "scenes/PausePanel.h"

#include "platform/object/Engine.h"
#include "race/RacePause.h"
#include "scenes/UiParts.h"

SceneObject& PausePanel::Build(Engine& engine, SceneObject& canvas) {
  SceneObject& page = UiParts::Fill(engine, canvas, "PausePage", false);
  UiParts::Paint(page, UiStyle::kDim, true);
  auto* pause = page.AddComponent<RacePause>();
  // Opaque, so whatever the race showed when it paused (the countdown) stays behind it.
  SceneObject& box = UiParts::Rect(engine, page, "PauseBox", {.size = {560.0f, 340.0f}, .offset = {0.0f, 20.0f}});
  UiParts::Paint(box, UiStyle::kOpaquePanel, true);
  UiParts::Label(engine, box, {.name = "PauseTitle", .text = "Paused", .role = TextRole::Display,
                               .size = {500.0f, 90.0f}, .offset = {0.0f, 70.0f}, .colour = UiStyle::kGold});
  // The click callback keeps this instead of the raw pointer and tests it at each click, so
  // nothing is called once the component is gone. The sound comes first in the list, before
  // Continue.
  const Ref<RacePause> ref(pause);
  UiParts::MakeButton(engine, box,
                      {.name = "ContinueButton", .label = "Continue", .size = {320.0f, 90.0f},
                       .offset = {0.0f, -60.0f}, .tone = ButtonTone::Go, .onClick = {UiParts::ClickSound(), [ref] {
                                                                                        if (ref) ref->Continue();
                                                                                      }}});
  return page;
}
