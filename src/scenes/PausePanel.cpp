#include "scenes/PausePanel.h"

#include "platform/object/Engine.h"
#include "race/RacePause.h"
#include "scenes/UiParts.h"

SceneObject& PausePanel::Build(Engine& engine, SceneObject& canvas) {
  SceneObject& page = UiParts::Fill(engine, canvas, "PausePage", false);
  UiParts::Paint(page, {0.0f, 0.0f, 0.0f, 0.6f}, true);
  auto* pause = page.AddComponent<RacePause>();
  UiParts::Label(engine, page, "PauseTitle", "Paused", 72, UiParts::kCentre, {600.0f, 100.0f}, {0.0f, 90.0f});
  const Ref<RacePause> ref(pause);
  UiParts::MakeButton(engine, page, "ContinueButton", "Continue", UiParts::kCentre, {320.0f, 90.0f}, {0.0f, -60.0f},
                      {0.15f, 0.6f, 0.25f, 1.0f}, {UiParts::ClickSound(), [ref] {
                        if (ref) ref->Continue();
                      }});
  return page;
}
