#include "scenes/builders/ResultPanel.h"

#include "menu/CoinCountUp.h"
#include "menu/PreLevelFail.h"
#include "menu/ResultPage.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/GameController.h"
#include "race/RotateObject.h"
#include "scenes/builders/RaceSprites.h"
#include "scenes/builders/UiParts.h"

namespace {
constexpr glm::vec2 kButtonSize{300.0f, 80.0f};
// Along the body's bottom edge, from its centre. Every outcome shows one of the body's buttons, so
// each stands in the middle.
constexpr float kButtonRowY = -200.0f;

// Runs an operation of the result page, if the panel still exists when the button is clicked.
std::function<void()> OnPage(ResultPage& page, void (ResultPage::*operation)()) {
  return [ref = Ref<ResultPage>(&page), operation] {
    if (ResultPage* target = ref.Get()) (target->*operation)();
  };
}

// Asks for a rewarded video that pays a resume.
void ResumeWithVideo() {
  if (auto* race = GameController::instance.Get()) race->ResumeClickedWithVideo();
}
}  // namespace

ResultPage& ResultPanel::Build(Engine& engine, SceneObject& canvas) {
  SceneObject& panel = UiParts::Fill(engine, canvas, "ResultPanel", false);
  UiParts::Paint(panel, UiStyle::kDim, true);
  auto* page = panel.AddComponent<ResultPage>();
  page->preFailBar = &BuildPreFailBar(engine, panel, *page);
  SceneObject& body = BuildBody(engine, panel, *page);
  page->rPage = &body;
  // The buttons belong to the body: while the crash view's countdown runs, the pre-fail bar alone
  // shows, and the retry the crash view sets comes with the body once the bar has run out.
  page->retryBtn = &UiParts::MakeButton(engine, body,
                                        {.name = "RetryButton",
                                         .label = "Retry",
                                         .icon = UiIcon::Retry,
                                         .size = kButtonSize,
                                         .offset = {0.0f, kButtonRowY},
                                         .tone = ButtonTone::Plain,
                                         .onClick = {OnPage(*page, &ResultPage::RetryClick)}});
  page->nextBtn = &UiParts::MakeButton(engine, body,
                                       {.name = "NextButton",
                                        .label = "Next",
                                        .icon = UiIcon::Next,
                                        .size = kButtonSize,
                                        .offset = {0.0f, kButtonRowY},
                                        .tone = ButtonTone::Go,
                                        .onClick = {OnPage(*page, &ResultPage::NextClick)}});
  // The result page hides the body's own resume in every outcome: the crash view's pre-fail bar
  // offers the resume instead.
  page->resumeBtn = &UiParts::MakeButton(engine, body,
                                         {.name = "ResumeButton",
                                          .label = "Resume",
                                          .icon = UiIcon::Video,
                                          .size = kButtonSize,
                                          .offset = {0.0f, kButtonRowY},
                                          .tone = ButtonTone::Go,
                                          .onClick = {UiParts::ClickSound(), ResumeWithVideo}});
  return *page;
}

SceneObject& ResultPanel::BuildPreFailBar(Engine& engine, SceneObject& panel, ResultPage& page) {
  // Below the progress bars, which show how far the crash came.
  SceneObject& bar = UiParts::Rect(engine, panel, "PreFailBar", {.size = {580.0f, 480.0f}, .offset = {0.0f, -10.0f}});
  UiParts::Panel(bar, PanelTone::Popup, true);
  auto* countdown = bar.AddComponent<PreLevelFail>();

  // A clean ring that empties as the countdown runs: the orange ring below, and over it the trough's
  // colour filling clockwise as the bar's fill grows.
  constexpr UiParts::Place kRing{.size = {220.0f, 220.0f}, .offset = {0.0f, 90.0f}};
  Image& full = UiParts::Paint(UiParts::Rect(engine, bar, "PreFailRing", kRing), {0.95f, 0.45f, 0.1f, 1.0f}, false);
  full.sprite = RaceSprites::Ring();
  Image& ring = UiParts::Paint(UiParts::Rect(engine, bar, "PreFailTrough", kRing), {0.3f, 0.3f, 0.34f, 1.0f}, false);
  ring.sprite = RaceSprites::Ring();
  ring.type = ImageType::FilledRadial360;
  // Empty from the start: the countdown resets it only at its first frame, after the panel's first
  // frame is already drawn.
  ring.SetFillAmount(0.0f);
  countdown->rotateBar = &ring;
  UiParts::Label(engine, bar,
                 {.name = "PreFailCaption",
                  .text = "Continue the race?",
                  .role = TextRole::Lead,
                  .size = {480.0f, 50.0f},
                  .offset = {0.0f, -50.0f}});

  UiParts::MakeButton(engine, bar,
                      {.name = "ResumeVideoButton",
                       .label = "Watch video",
                       .icon = UiIcon::Video,
                       .size = {250.0f, 80.0f},
                       .offset = {-140.0f, -160.0f},
                       .tone = ButtonTone::Go,
                       .onClick = {UiParts::ClickSound(), ResumeWithVideo}});
  UiParts::MakeButton(engine, bar,
                      {.name = "GiveUpButton",
                       .label = "Give up",
                       .size = {250.0f, 80.0f},
                       .offset = {140.0f, -160.0f},
                       .tone = ButtonTone::Danger,
                       .onClick = {OnPage(page, &ResultPage::OpenLevelFailPage)}});
  return bar;
}

SceneObject& ResultPanel::BuildBody(Engine& engine, SceneObject& panel, ResultPage& page) {
  SceneObject& body = UiParts::Rect(engine, panel, "ResultBody", {.size = {680.0f, 560.0f}, .offset = {0.0f, -40.0f}});
  UiParts::Panel(body, PanelTone::Popup, true);
  // Room for the longest outcome on one line.
  page.titleText = &UiParts::Label(engine, body,
                                   {.name = "TitleText",
                                    .role = TextRole::Heading,
                                    .anchor = UiParts::kTop,
                                    .size = {640.0f, 70.0f},
                                    .offset = {0.0f, -55.0f},
                                    .colour = UiStyle::kGold});

  // The win's picture carries the reward row: the page shows both on a win only, so no other outcome
  // shows a reward it did not pay.
  constexpr glm::vec2 kPictureOffset{0.0f, 100.0f};
  SceneObject& picture =
      UiParts::Rect(engine, body, "WinPicture", {.size = {150.0f, 150.0f}, .offset = kPictureOffset});
  page.firstImage = &UiParts::Paint(picture, glm::vec4(0.0f), false);
  // The medal for first place: gold on its ribbons, a slow shine turning behind it.
  SceneObject& shine = UiParts::Rect(engine, picture, "WinShine", {.size = {300.0f, 300.0f}});
  UiParts::Paint(shine, {1.0f, 0.9f, 0.45f, 0.55f}, false).sprite = RaceSprites::Shine();
  auto* turn = shine.AddComponent<RotateObject>();
  turn->axis = RotateObject::RotationAxis::Z;
  turn->speed = -35.0f;
  UiParts::Paint(UiParts::Fill(engine, picture, "WinMedal"), glm::vec4(1.0f), false).sprite = RaceSprites::Medal();
  UiParts::Label(engine, picture,
                 {.name = "WinPictureLabel",
                  .text = "1st",
                  .role = TextRole::Heading,
                  .size = {120.0f, 60.0f},
                  .offset = {0.0f, -8.0f},
                  .colour = {0.45f, 0.25f, 0.0f, 1.0f}});
  constexpr glm::vec2 kValue{220.0f, 50.0f};
  UiParts::Label(engine, picture,
                 {.name = "RewardCaption",
                  .text = "Reward",
                  .size = kValue,
                  .offset = glm::vec2(-120.0f, -10.0f) - kPictureOffset});
  page.levelRewardTxt = &UiParts::Label(engine, picture,
                                        {.name = "RewardText",
                                         .text = "0",
                                         .size = kValue,
                                         .offset = glm::vec2(120.0f, -10.0f) - kPictureOffset,
                                         .colour = UiStyle::kGold});
  UiParts::Label(engine, body, {.name = "CoinsCaption", .text = "Coins", .size = kValue, .offset = {-120.0f, -80.0f}});
  page.totalCoinsText = &UiParts::Label(
      engine, body,
      {.name = "CoinsText", .text = "0", .size = kValue, .offset = {120.0f, -80.0f}, .colour = UiStyle::kGold});
  // The reward counts into the total beside a coin that bounces at each tick.
  SceneObject& coin = UiParts::Rect(engine, body, "CoinIcon", {.size = {40.0f, 40.0f}, .offset = {40.0f, -80.0f}});
  UiParts::Paint(coin, glm::vec4(1.0f), false).sprite = RaceSprites::Coin();
  auto* counter = page.totalCoinsText->Object().AddComponent<CoinCountUp>();
  counter->text = page.totalCoinsText;
  counter->coinIcon = &coin;
  page.coinCounter = counter;
  return body;
}
