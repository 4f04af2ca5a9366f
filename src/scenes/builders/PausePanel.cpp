/*
 * Assembles the pause page and wires its two ways out. Continue calls the RacePause component on
 * the page itself, while Home goes through the running race to its ResultPage, which gives the
 * race up. The page is returned still inactive, for the caller to keep and show.
 */
#include "scenes/builders/PausePanel.h"

#include "menu/ResultPage.h"
#include "platform/object/Engine.h"
#include "race/GameController.h"
#include "race/RacePause.h"
#include "scenes/builders/UiParts.h"

namespace {
// The race's result page is still hidden, so never yet created: it is found through the race.
void GiveUpToMenu() {
  // Looked up at the press, so nothing is held from build time. With no race, no result page or no
  // ResultPage component on it, the chain ends in null and the press does nothing.
  const GameController* race = GameController::instance.Get();
  SceneObject* panel = race ? race->resultPage.Get() : nullptr;
  if (auto* result = panel ? panel->GetComponent<ResultPage>() : nullptr) result->GiveUpToMenu();
}
}  // namespace

SceneObject& PausePanel::Build(Engine& engine, SceneObject& canvas) {
  SceneObject& page = UiParts::Fill(engine, canvas, "PausePage", false);
  UiParts::Paint(page, UiStyle::kDim, true);
  auto* pause = page.AddComponent<RacePause>();
  // Opaque, so whatever the race showed when it paused (the countdown) stays behind it.
  SceneObject& box = UiParts::Rect(engine, page, "PauseBox", {.size = {600.0f, 300.0f}, .offset = {0.0f, 20.0f}});
  UiParts::Panel(box, PanelTone::Popup, true);
  UiParts::Label(engine, box,
                 {.name = "PauseTitle",
                  .text = "Paused",
                  .role = TextRole::Display,
                  .size = {500.0f, 90.0f},
                  .offset = {0.0f, 55.0f},
                  .colour = UiStyle::kGold});
  // The button's handler keeps its own copy of this Ref and tests it before the call, so a press
  // with an empty Ref is ignored.
  const Ref<RacePause> ref(pause);
  UiParts::MakeButton(engine, box,
                      {.name = "ContinueButton",
                       .label = "Continue",
                       .icon = UiIcon::Play,
                       .size = {250.0f, 90.0f},
                       .offset = {-140.0f, -60.0f},
                       .tone = ButtonTone::Go,
                       .onClick = {UiParts::ClickSound(), [ref] {
                                     if (ref) ref->Continue();
                                   }}});
  UiParts::MakeButton(engine, box,
                      {.name = "HomeButton",
                       .label = "Home",
                       .icon = UiIcon::Home,
                       .size = {250.0f, 90.0f},
                       .offset = {140.0f, -60.0f},
                       .onClick = {GiveUpToMenu}});
  return page;
}
