#pragma once
// One session of the waterfall simulation: a fresh launch of the game on its own headless engine,
// with the real ad mediator, the real simulated networks and a race controller that only takes the
// resume, played through a session plan. The player reports the pages in the order the game does,
// with the game's own delays between them, and waits while an ad covers the screen; the networks'
// events reach the mediator through the main-thread dispatcher in the frame after they are raised,
// as in a headless run of the game, so the same plan and fill seed always play the same way.
#include "ads/AdScript.h"
#include "ads/simulation/SessionPlan.h"
#include "ads/simulation/SimulationReport.h"
#include "ads/simulation/SlotTracker.h"
#include "platform/object/Engine.h"
#include "platform/time/GameTime.h"

#include <cstdint>
#include <optional>

class AdNetworks;
class GameController;
class ResumeWatch;
class SceneObject;
class ZorvoXMLReader;
struct WaterfallConfig;

class SessionRun {
public:
  SessionRun(const WaterfallConfig& config, std::uint32_t fillSeed);
  ~SessionRun();
  SessionRun(const SessionRun&) = delete;
  SessionRun& operator=(const SessionRun&) = delete;

  // Plays the session and adds what became of its slots and requests to `report`.
  void Play(const SessionPlan& plan, SimulationReport& report);

private:
  enum class RaceEnd { won, lost, crash };

  void Boot();
  // The race from the race controller's creation to its end; a crash that is not resumed ends it.
  RaceEnd PlayRace(const RacePlan& race, int level, SimulationReport& report);
  // The resume button: true when the video paid the resume.
  bool AskResume(RewardedReport& rewarded);
  void Page(AdScript::myPage page, int level);
  // A page that makes an interstitial slot after the document's delay for it.
  void SlotPage(AdScript::myPage page, int level, SlotReport& kind);
  // On a page until the player taps: the time given, then as long as an ad covers the screen.
  void Linger(double seconds);
  void Wait(double seconds);
  void WaitUntil(Ticks time);
  void Frame();
  bool ScreenCovered() const;
  Ticks Now() const { return engine_.Time().NowTicks(); }

  const WaterfallConfig& config_;
  Engine engine_;
  AdNetworks& networks_;
  AdScript* mediator_ = nullptr;
  ZorvoXMLReader* reader_ = nullptr;
  GameController* controller_ = nullptr;
  ResumeWatch* resumeWatch_ = nullptr;
  SceneObject* inHousePopup_ = nullptr;
  std::optional<Ticks> inHouseOpenedAt_;
  SlotTracker slots_{engine_};
};
