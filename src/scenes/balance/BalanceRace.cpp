/*
 * Plays one race by stepping the engine frame by frame and reading the game's controllers and win
 * flags after each step. The run-wide state is reset first, then the engine is built and the scene
 * opened, and the loop runs until a winner, a final crash or the time limit. Much of that state is
 * static and shared by the process, so races must run one after another.
 */
#include "scenes/balance/BalanceRace.h"

#include "core/FamilyCodes.h"
#include "core/RaceFlags.h"
#include "core/Selection.h"
#include "core/StoredDefaults.h"
#include "platform/input/InputQueue.h"
#include "platform/object/Engine.h"
#include "platform/os/Random.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Slider.h"
#include "race/AiController.h"
#include "race/AnimalController.h"
#include "race/GameController.h"
#include "race/LevelController.h"
#include "race/ObstacleController.h"
#include "race/RaceAutopilot.h"
#include "race/RaceTracker.h"
#include "race/splineMove.h"
#include "scenes/GameScenes.h"
#include "scenes/content/GameContent.h"

#include <limits>

namespace {

// Longer than the slowest race of the game, resumes included.
constexpr double kGiveUpSeconds = 300.0;
// How long after the player's win the opponent is waited for, to tell the lead.
constexpr double kOpponentWaitSeconds = 60.0;

// Every run-wide value a race reads or leaves behind, as a fresh launch has it.
void StartFresh(const BalanceRaceSetup& setup) {
  // Statics outlive an engine, so without these resets one race's result would end the next at
  // once.
  GameController::cameFromMenu = false;
  GameController::isResumeVideoClick = false;
  splineMove::playerWin = false;
  splineMove::aiWin = false;
  RaceFlags::isGameManager = false;
  // The empty store must be in place before the defaults are set, or they would go into the
  // previous one.
  Prefs::Install(std::make_unique<MemoryKeyValueStore>());
  SetStoredDefaults();
  Random::Seed(setup.seed);
  Selection::animalTypeIndex = FamilyCodes::ToAnimalTypeIndex(setup.family);
  // Animals are numbered from 1 in the setup but indexed from 0 here; the level is passed on
  // unchanged.
  Selection::animalIndex = setup.animal - 1;
  Selection::levelNumber = setup.level;
}

// The name of the obstacle whose middle is nearest to `point`.
std::string NearestObstacle(const glm::vec3& point) {
  const LevelController* level = LevelController::instance.Get();
  if (!level) return "?";
  std::string nearest = "?";
  float best = std::numeric_limits<float>::max();
  for (const ObstacleController* controller : level->Object().GetComponentsInChildren<ObstacleController>()) {
    // The controller sits on a child object; the parent gives the place and the name.
    const SceneObject* obstacle = controller->Object().Parent();
    if (!obstacle) continue;
    const float distance = glm::distance(obstacle->Position(), point);
    if (distance < best) {
      best = distance;
      nearest = obstacle->name;
    }
  }
  return nearest;
}

float Progress(const Ref<RaceTracker>& tracker) {
  const RaceTracker* bar = tracker.Get();
  const Slider* slider = bar ? bar->slider.Get() : nullptr;
  // A missing bar or an empty range counts as no progress, which also avoids dividing by zero.
  if (!slider || slider->MaxValue() <= slider->MinValue()) return 0.0f;
  return (slider->Value() - slider->MinValue()) / (slider->MaxValue() - slider->MinValue());
}

// Runs on until the opponent's path has ended too; the moment it ended, or none by `until`.
std::optional<double> OpponentArrival(Engine& engine, double until) {
  while (engine.Time().Now() < until) {
    const AiController* opponent = AiController::instance.Get();
    const splineMove* follower = opponent ? opponent->splinemove.Get() : nullptr;
    if (!follower) return std::nullopt;
    // Tested before a frame is run, so an opponent that has already arrived gives the current
    // moment and a lead of 0.
    if (follower->tween.IsComplete()) return engine.Time().Now();
    engine.RunFrame(kHeadlessFrameTicks);
  }
  return std::nullopt;
}

}  // namespace

BalanceRaceOutcome PlayBalanceRace(const std::shared_ptr<const GameContent>& content, const BalanceRaceSetup& setup,
                                   const BalanceDriver& driver) {
  StartFresh(setup);
  Engine engine;
  RegisterGameScenes(engine, content);
  engine.OpenFirstScene("InGame");
  // A driver without a press time is the bot; this choice also decides whether crashes are
  // resumed.
  const bool bot = !driver.pressAt;
  if (bot) RaceAutopilot::Of(engine).SetOn(true);

  BalanceRaceOutcome outcome;
  std::optional<double> countdownFrom;
  bool pressed = false;
  bool playerDown = false;
  bool opponentDown = false;
  double goAt = 0.0;
  while (engine.Time().Now() < kGiveUpSeconds) {
    engine.RunFrame(kHeadlessFrameTicks);
    GameController* race = GameController::instance.Get();
    // Time has already moved on by now, so waiting for the controller cannot loop past the limit.
    if (!race) continue;
    const double now = engine.Time().Now();
    if (race->countDowninProgress && !countdownFrom) countdownFrom = now;
    // Zero means the start has not been seen yet, so only the first end of the countdown is kept.
    if (countdownFrom && !race->countDowninProgress && goAt == 0.0) goAt = now;
    // Pushed after this frame, the press reaches the control in the next one, as a player's does.
    if (!bot && !pressed && countdownFrom && now >= *countdownFrom + *driver.pressAt - 1e-9) {
      InputQueue::Of(engine).PushKey(InputKey::RaceControl, true);
      // No release is ever pushed, which is what keeps the control held.
      pressed = true;
    }
    if (const AiController* opponent = AiController::instance.Get()) {
      // Counts only the change from alive to dead, so a crash lasting many frames adds one.
      if (opponent->animalDead && !opponentDown) ++outcome.opponentCrashes;
      opponentDown = opponent->animalDead;
    }
    // Checked before the player's crash, so a finish in the same frame settles the race.
    if (splineMove::playerWin || splineMove::aiWin) {
      using Result = BalanceRaceOutcome::Result;
      outcome.result = splineMove::playerWin ? Result::won : Result::opponentWon;
      outcome.playerProgress = Progress(race->playerRaceTracker);
      outcome.opponentProgress = Progress(race->aiRaceTracker);
      break;
    }
    const AnimalController* animal = race->myAnimalController.Get();
    if (!animal || !race->currentAnimal) continue;
    // The place is read in the frame of the crash, before a resume can move the animal.
    if (animal->animalDead && !playerDown) outcome.crashes.push_back(NearestObstacle(race->currentAnimal->Position()));
    playerDown = animal->animalDead;
    if (!playerDown) continue;
    // With mostResumes at 3, the fourth crash ends the race.
    if (!bot || static_cast<int>(outcome.crashes.size()) > driver.mostResumes) break;
    // As the resume button and its rewarded video do, once the crash page shows.
    if (race->resultPage && race->resultPage->ActiveInHierarchy()) {
      race->ResumeClickedWithVideo();
      race->ResumeButtonClicked();
    }
  }
  const double decidedAt = engine.Time().Now();
  outcome.raceSeconds = decidedAt - goAt;
  // Any crash outweighs the finish, so a bot that was resumed and then won is still reported as
  // crashed.
  if (!outcome.crashes.empty()) outcome.result = BalanceRaceOutcome::Result::crashed;
  // Asks the win flag, not the result, so the lead is also measured for a win after resumes.
  if (bot && splineMove::playerWin)
    if (const std::optional<double> arrival = OpponentArrival(engine, decidedAt + kOpponentWaitSeconds))
      outcome.lead = *arrival - decidedAt;
  return outcome;
}

const char* BalanceResultName(BalanceRaceOutcome::Result result) {
  switch (result) {
    case BalanceRaceOutcome::Result::won: return "won";
    case BalanceRaceOutcome::Result::opponentWon: return "opponent won";
    case BalanceRaceOutcome::Result::crashed: return "crashed";
    case BalanceRaceOutcome::Result::undecided: return "undecided";
  }
  return "?";
}
