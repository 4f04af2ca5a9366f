#include "ads/simulation/SessionRun.h"

#include "ads/FreshLaunch.h"
#include "ads/SuccessEvents.h"
#include "ads/ToastMessage.h"
#include "ads/simulation/ResumeWatch.h"
#include "ads/simulation/WaterfallSimulation.h"
#include "platform/ads/AdNetworks.h"
#include "platform/object/DontDestroyOnLoad.h"
#include "platform/object/SceneObject.h"
#include "platform/os/Toasts.h"
#include "promo/ZorvoXMLReader.h"
#include "race/GameController.h"

namespace {
// The game's own delays, in seconds of game time.
// The document's download, from the launch to its reading (the network's, left to the server).
constexpr double kDocumentArrives = 0.5;
// The reader hands the boot over 5 s after reading, and with the menu advertisement on the mediator
// checks for its picture 1 s later (the picture is taken to have arrived by then).
constexpr double kHandOver = 5.0;
constexpr double kMenuAdCheck = 1.0;
// From the tap on a level to the race scene.
constexpr double kLevelLoads = 3.0;
// From a crash to the crash view with its pre-fail countdown, and the countdown itself.
constexpr double kCrashView = 3.0;
constexpr double kPreFailCountdown = 5.0;
// From the finish to the result page: after the player's win, after the opponent's.
constexpr double kResultAfterWin = 2.0;
constexpr double kResultAfterLoss = 1.0;
// "Retry", and "next" after every fifth level, load the menu scene this much later.
constexpr double kMenuLoads = 2.0;
constexpr int kLevelsBetweenMenus = 5;
// The in-house popup's close button is at full size 2.5 s after it opens; the player taps it then.
constexpr double kInHouseClosedAfter = 2.5;
// At the end, long enough for the last slot's in-house popup to open.
constexpr double kSettle = 3.0;
}  // namespace

SessionRun::SessionRun(const WaterfallConfig& config, std::uint32_t fillSeed)
    : config_(config), networks_(AdNetworks::Of(engine_)) {
  ResetAdLayerForFreshLaunch();
  networks_.Configure(config.networks);
  networks_.SeedFills(fillSeed);

  // The reader stays inactive: it downloads nothing, the document's values are given to it at boot.
  reader_ = engine_.CreateObject("ZorvoXMLReader", nullptr, false)->AddComponent<ZorvoXMLReader>();
  ZorvoXMLReader::mee = reader_;

  SceneObject* root = engine_.CreateObject("AdScript", nullptr, false);
  root->AddComponent<DontDestroyOnLoad>();
  root->AddComponent<ToastMessage>();
  root->AddComponent<SuccessEvents>();
  mediator_ = root->AddComponent<AdScript>();
  static_cast<AdScriptSettings&>(*mediator_) = config.ads;
  inHousePopup_ = engine_.CreateObject("internalAdPopup", root, false);
  mediator_->internalAdPopup = inHousePopup_;
  root->SetActive(true);

  // The race controller only takes the resume: its object stays inactive, so no race is built.
  controller_ = engine_.CreateObject("GameController", nullptr, false)->AddComponent<GameController>();
  GameController::instance = controller_;
  resumeWatch_ = engine_.CreateObject("ResumeWatch")->AddComponent<ResumeWatch>();
  resumeWatch_->controller = controller_;
}

SessionRun::~SessionRun() {
  ZorvoXMLReader::mee = nullptr;
  GameController::instance = nullptr;
}

void SessionRun::Play(const SessionPlan& plan, SimulationReport& report) {
  ++report.sessions;
  Boot();
  int level = plan.firstLevel;
  bool throughMenus = true;
  for (const RacePlan& race : plan.races) {
    if (throughMenus) {
      Linger(race.menuSeconds);
      Page(AdScript::myPage::upgrade, 1);
      Linger(race.showroomSeconds);
      Page(AdScript::myPage::levelSelection, 1);
      Linger(race.levelSelectionSeconds);
      Wait(kLevelLoads);
    }
    Page(AdScript::myPage::inGame, level);
    ++report.races;
    switch (PlayRace(race, level, report)) {
      case RaceEnd::won:
        ++report.won;
        Wait(kResultAfterWin);
        SlotPage(AdScript::myPage::levelComplete, level, report.levelComplete);
        Linger(race.resultSeconds);
        // "Next": the next level at once, except after every fifth, which goes back to the menus.
        throughMenus = level % kLevelsBetweenMenus == 0;
        ++level;
        break;
      case RaceEnd::lost:
        ++report.lost;
        Wait(kResultAfterLoss);
        SlotPage(AdScript::myPage::levelFail, level, report.levelFail);
        Linger(race.resultSeconds);
        throughMenus = true;
        break;
      case RaceEnd::crash:
        ++report.endedByCrash;
        Linger(race.resultSeconds);
        throughMenus = true;
        break;
    }
    if (throughMenus) Wait(kMenuLoads);
  }
  Wait(kSettle);
  slots_.Finish(report.sessionAds);
}

void SessionRun::Boot() {
  // The mediator's first frame comes before the document: its pause starts from an AdtoAdDelay of 0.
  Frame();
  Wait(kDocumentArrives);
  static_cast<AdsetupValues&>(*reader_) = config_.document;
  if (config_.adDelay) mediator_->AdtoAdDelay = *config_.adDelay;
  Wait(kHandOver + (reader_->ShowsMenuAd() ? kMenuAdCheck : 0.0));
  // The first opening of the main menu in the run is the only one the mediator hears of.
  Page(AdScript::myPage::menu, 1);
}

SessionRun::RaceEnd SessionRun::PlayRace(const RacePlan& race, int level, SimulationReport& report) {
  double ran = 0;
  for (const CrashPlan& crash : race.crashes) {
    Wait(crash.atRunSeconds - ran);
    ran = crash.atRunSeconds;
    ++report.crashes;
    Page(AdScript::myPage::PrelevelFail, level);
    Wait(kCrashView);
    const Ticks countdownEnds = Now() + SecondsToTicks(kPreFailCountdown);
    Linger(crash.reactionSeconds);
    if (crash.asksResume && Now() < countdownEnds && AskResume(report.rewarded)) continue;
    if (crash.givesUp && Now() < countdownEnds) {
      ++report.gaveUp;
      SlotPage(AdScript::myPage::levelFail, level, report.levelFail);
    } else {
      // The countdown runs out: the page shows "retry" and reports nothing.
      WaitUntil(countdownEnds);
    }
    return RaceEnd::crash;
  }
  Wait(race.runSeconds - ran);
  return race.won ? RaceEnd::won : RaceEnd::lost;
}

bool SessionRun::AskResume(RewardedReport& rewarded) {
  ++rewarded.requests;
  const std::size_t shownBefore = networks_.Shown().size();
  const std::size_t toastsBefore = Toasts::Of(engine_).Shown().size();
  controller_->ResumeClickedWithVideo();
  resumeWatch_->Arm();
  const std::vector<ShownAd> shown = networks_.Shown();
  bool served = false;
  for (std::size_t i = shownBefore; i < shown.size(); ++i) {
    const auto source = AdSourceOfNetwork(shown[i].network);
    if (shown[i].kind != AdKind::rewardedVideo || !source) continue;
    ++rewarded.Served(*source);
    served = true;
    break;
  }
  // A toast shows in the frame after it was asked for.
  Frame();
  if (!served) ++(Toasts::Of(engine_).Shown().size() > toastsBefore ? rewarded.toasts : rewarded.nothing);
  while (resumeWatch_->Watching() || ScreenCovered()) Frame();
  if (resumeWatch_->Paid()) ++rewarded.paidResumes;
  return resumeWatch_->Paid();
}

void SessionRun::Page(AdScript::myPage page, int level) { mediator_->RunActions(page, level); }

void SessionRun::SlotPage(AdScript::myPage page, int level, SlotReport& kind) {
  Page(page, level);
  slots_.SlotMade(kind, page == AdScript::myPage::levelComplete ? reader_->LC_delay : reader_->LF_Delay);
}

void SessionRun::Linger(double seconds) {
  Wait(seconds);
  while (ScreenCovered()) Frame();
}

void SessionRun::Wait(double seconds) { WaitUntil(Now() + SecondsToTicks(seconds)); }

void SessionRun::WaitUntil(Ticks time) {
  while (Now() < time) Frame();
}

void SessionRun::Frame() {
  slots_.BeforeFrame();
  engine_.RunFrame(kHeadlessFrameTicks);
  slots_.AfterFrame();
  if (!inHousePopup_->ActiveSelf()) {
    inHouseOpenedAt_.reset();
  } else if (!inHouseOpenedAt_) {
    inHouseOpenedAt_ = Now();
    slots_.InHouseOpened();
  } else if (Now() - *inHouseOpenedAt_ >= SecondsToTicks(kInHouseClosedAfter)) {
    inHousePopup_->SetActive(false);
    inHouseOpenedAt_.reset();
  }
}

bool SessionRun::ScreenCovered() const { return networks_.OnScreen().has_value() || inHousePopup_->ActiveSelf(); }
