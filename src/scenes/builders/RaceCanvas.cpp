#include "scenes/builders/RaceCanvas.h"

#include "menu/ResultPage.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "race/GameController.h"
#include "race/RaceControl.h"
#include "scenes/builders/PausePanel.h"
#include "scenes/builders/RaceProgressBar.h"
#include "scenes/builders/RaceTags.h"
#include "scenes/builders/ResultPanel.h"
#include "scenes/builders/UiParts.h"

#include <functional>

namespace {
constexpr glm::vec4 kPlayerColour{0.2f, 0.8f, 0.3f, 1.0f};
constexpr glm::vec4 kOpponentColour{0.9f, 0.3f, 0.25f, 1.0f};

// Runs an operation of the race controller of the running race.
std::function<void()> OnRace(void (GameController::*operation)()) {
  return [operation] {
    if (GameController* race = GameController::instance.Get()) (race->*operation)();
  };
}
}  // namespace

RaceCanvas::Built RaceCanvas::Build(Engine& engine) {
  // The UI facility turns presses into the control's and the buttons' hooks; a scene with a screen
  // needs it from the first frame, whoever else asks for it.
  UiSystem::Of(engine);
  SceneObject& canvas = *engine.CreateObject("RaceCanvas");
  canvas.AddComponent<Canvas>();
  Built built{};
  built.canvas = &canvas;

  // First, so that every other element lies over it and takes its own presses.
  SceneObject& control = UiParts::Fill(engine, canvas, "RaceControl");
  // Invisible, yet it takes presses.
  UiParts::Paint(control, glm::vec4(0.0f), true);
  control.AddComponent<RaceControl>();

  RaceTags::Build(engine, canvas, kPlayerColour, kOpponentColour);
  built.helpImage = &BuildHelp(engine, canvas);
  // A dim plate under the level number and the progress bars, so they read over a bright sky.
  UiParts::Panel(UiParts::Rect(engine, canvas, "HudPlate",
                               {.anchor = UiParts::kTopLeft, .size = {900.0f, 88.0f}, .offset = {466.0f, -52.0f}}),
                 PanelTone::Glass, false);
  built.levelNumberText = &UiParts::Label(engine, canvas,
                                          {.name = "LevelNumberText",
                                           .text = GameController::LevelLabel(1),
                                           .anchor = UiParts::kTopLeft,
                                           .size = {300.0f, 50.0f},
                                           .offset = {170.0f, -40.0f},
                                           .overScene = true});
  built.playerTracker = &RaceProgressBar::Build(engine, canvas, "PlayerProgress", "You",
                                                RaceProgressBar::Follows::player, kPlayerColour, {640.0f, -35.0f});
  built.opponentTracker =
      &RaceProgressBar::Build(engine, canvas, "OpponentProgress", "Rival", RaceProgressBar::Follows::opponent,
                              kOpponentColour, {640.0f, -70.0f});
  // The corner buttons stand far enough in that their press effect stays on the screen.
  UiParts::MakeButton(engine, canvas,
                      {.name = "PauseButton",
                       .icon = UiIcon::Pause,
                       .anchor = UiParts::kTopRight,
                       .size = {90.0f, 70.0f},
                       .offset = {-75.0f, -50.0f},
                       .tone = ButtonTone::Hud,
                       .onClick = {UiParts::ClickSound(), OnRace(&GameController::ShowPausePage)}});
  Button& water = UiParts::MakeButton(engine, canvas,
                                      {.name = "WaterButton",
                                       .label = "Water on",
                                       .anchor = UiParts::kTopRight,
                                       .size = {150.0f, 56.0f},
                                       .offset = {-105.0f, -130.0f},
                                       .tone = ButtonTone::Hud,
                                       .onClick = {UiParts::ClickSound(), OnRace(&GameController::DisableWater)}});
  // The label says what the toggle has left: the water shown or hidden.
  Text* waterLabel = water.Object().FindChild("WaterButtonLabel")->GetComponent<Text>();
  water.onClick.push_back([waterLabel] {
    if (const GameController* race = GameController::instance.Get())
      waterLabel->text = race->isWaterDisable ? "Water off" : "Water on";
  });

  // Wide enough for "Ready", which it shows until the count begins, so the box is never empty.
  SceneObject& countdown =
      UiParts::Rect(engine, canvas, "CountDownPanel", {.size = {460.0f, 220.0f}, .offset = {0.0f, 60.0f}}, false);
  UiParts::Panel(countdown, PanelTone::Glass, false).cornerRadius = 40.0f;
  built.countDownPanel = &countdown;
  built.countDownText =
      &UiParts::Write(UiParts::Fill(engine, countdown, "CountDownText"), "Ready", TextRole::Countdown, UiStyle::kGold);
  UiStyle::OverScene(*built.countDownText);

  built.pausePage = &PausePanel::Build(engine, canvas);
  built.resultPage = &ResultPanel::Build(engine, canvas);
  // Last, so that it lies over the result panel that shows it.
  built.resultPage->loadingPage = &UiParts::LoadingOverlay(engine, canvas, "LoadingPage");
  return built;
}

SceneObject& RaceCanvas::BuildHelp(Engine& engine, SceneObject& canvas) {
  SceneObject& help = UiParts::Rect(engine, canvas, "HelpImage",
                                    {.anchor = UiParts::kBottom, .size = {760.0f, 110.0f}, .offset = {0.0f, 110.0f}});
  UiParts::Panel(help, PanelTone::Glass, false);
  UiStyle::OverScene(
      UiParts::Write(UiParts::Fill(engine, help, "HelpText"), "Hold anywhere to run, let go to stop", TextRole::Lead));
  return help;
}
