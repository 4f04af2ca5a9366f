#include "scenes/ResultPanel.h"

#include "menu/PreLevelFail.h"
#include "menu/ResultPage.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/GameController.h"
#include "scenes/UiParts.h"

namespace {
constexpr glm::vec4 kGreen{0.15f, 0.6f, 0.25f, 1.0f};
constexpr glm::vec4 kBlue{0.15f, 0.4f, 0.8f, 1.0f};
constexpr glm::vec4 kRed{0.75f, 0.2f, 0.2f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.78f, 0.15f, 1.0f};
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
  UiParts::Paint(panel, {0.0f, 0.0f, 0.0f, 0.55f}, true);
  auto* page = panel.AddComponent<ResultPage>();
  page->preFailBar = &BuildPreFailBar(engine, panel, *page);
  SceneObject& body = BuildBody(engine, panel, *page);
  page->rPage = &body;
  // The buttons belong to the body: while the crash view's countdown runs, the pre-fail bar alone
  // shows, and the retry the crash view sets comes with the body once the bar has run out.
  page->retryBtn = &UiParts::MakeButton(engine, body, "RetryButton", "Retry", UiParts::kCentre, kButtonSize,
                                        {0.0f, kButtonRowY}, kBlue, {OnPage(*page, &ResultPage::RetryClick)});
  page->nextBtn = &UiParts::MakeButton(engine, body, "NextButton", "Next", UiParts::kCentre, kButtonSize,
                                       {0.0f, kButtonRowY}, kGreen, {OnPage(*page, &ResultPage::NextClick)});
  // The result page hides the body's own resume in every outcome: the crash view's pre-fail bar
  // offers the resume instead.
  page->resumeBtn = &UiParts::MakeButton(engine, body, "ResumeButton", "Resume", UiParts::kCentre, kButtonSize,
                                         {0.0f, kButtonRowY}, kGreen, {UiParts::ClickSound(), ResumeWithVideo});
  return *page;
}

SceneObject& ResultPanel::BuildPreFailBar(Engine& engine, SceneObject& panel, ResultPage& page) {
  // Below the progress bars, which show how far the crash came.
  SceneObject& bar = UiParts::Rect(engine, panel, "PreFailBar", UiParts::kCentre, {580.0f, 480.0f}, {0.0f, -10.0f});
  UiParts::Paint(bar, {0.1f, 0.1f, 0.14f, 1.0f}, true);
  auto* countdown = bar.AddComponent<PreLevelFail>();

  UiParts::Paint(UiParts::Rect(engine, bar, "PreFailTrough", UiParts::kCentre, {220.0f, 220.0f}, {0.0f, 90.0f}),
                 {0.3f, 0.3f, 0.34f, 1.0f}, false);
  Image& ring = UiParts::Paint(UiParts::Rect(engine, bar, "PreFailRing", UiParts::kCentre, {220.0f, 220.0f},
                                             {0.0f, 90.0f}),
                               {0.95f, 0.45f, 0.1f, 1.0f}, false);
  ring.type = ImageType::FilledRadial360;
  // Empty from the start: the countdown resets it only at its first frame, after the panel's first
  // frame is already drawn.
  ring.SetFillAmount(0.0f);
  countdown->rotateBar = &ring;
  UiParts::Label(engine, bar, "PreFailCaption", "Continue the race?", 34, UiParts::kCentre, {480.0f, 50.0f},
                 {0.0f, -50.0f});

  UiParts::MakeButton(engine, bar, "ResumeVideoButton", "Watch video", UiParts::kCentre, {250.0f, 80.0f},
                      {-140.0f, -160.0f}, kGreen, {UiParts::ClickSound(), ResumeWithVideo});
  UiParts::MakeButton(engine, bar, "GiveUpButton", "Give up", UiParts::kCentre, {250.0f, 80.0f}, {140.0f, -160.0f},
                      kRed, {OnPage(page, &ResultPage::OpenLevelFailPage)});
  return bar;
}

SceneObject& ResultPanel::BuildBody(Engine& engine, SceneObject& panel, ResultPage& page) {
  SceneObject& body = UiParts::Rect(engine, panel, "ResultBody", UiParts::kCentre, {680.0f, 560.0f}, {0.0f, -40.0f});
  UiParts::Paint(body, {0.12f, 0.14f, 0.22f, 1.0f}, true);
  // Room for the longest outcome on one line.
  page.titleText = &UiParts::Label(engine, body, "TitleText", "", 42, UiParts::kTop, {640.0f, 70.0f}, {0.0f, -55.0f},
                                   kGold);

  // The win's picture carries the reward row: the page shows both on a win only, so no other outcome
  // shows a reward it did not pay.
  constexpr glm::vec2 kPictureOffset{0.0f, 100.0f};
  SceneObject& picture = UiParts::Rect(engine, body, "WinPicture", UiParts::kCentre, {120.0f, 120.0f}, kPictureOffset);
  page.firstImage = &UiParts::Paint(picture, kGold, false);
  UiParts::Write(UiParts::Fill(engine, picture, "WinPictureLabel"), "1st", 48, {0.35f, 0.2f, 0.0f, 1.0f});
  UiParts::Label(engine, picture, "RewardCaption", "Reward", 32, UiParts::kCentre, {220.0f, 50.0f},
                 glm::vec2(-120.0f, -10.0f) - kPictureOffset);
  page.levelRewardTxt = &UiParts::Label(engine, picture, "RewardText", "0", 32, UiParts::kCentre, {220.0f, 50.0f},
                                        glm::vec2(120.0f, -10.0f) - kPictureOffset, kGold);
  UiParts::Label(engine, body, "CoinsCaption", "Coins", 32, UiParts::kCentre, {220.0f, 50.0f}, {-120.0f, -80.0f});
  page.totalCoinsText = &UiParts::Label(engine, body, "CoinsText", "0", 32, UiParts::kCentre, {220.0f, 50.0f},
                                        {120.0f, -80.0f}, kGold);
  return body;
}
