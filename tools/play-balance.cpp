// play-balance [--seed N] [--family F] [--levels A-B]: plays every level of every family (or of the
// one given) with the timing bot, headless through the real race scene as `--race F:A:L` opens it,
// with the first and the last animal of each family. Per race it prints the result (won, opponent
// won, crashed), the race's length in game seconds from "GO", both progress bars when it was decided,
// after a win how many seconds later the opponent reached the finish, the opponent's crashes, and the
// bot's crashes with the obstacle each happened at (each is resumed at its save point as a rewarded
// video would, up to three times, so every obstacle that beats the bot shows). Then it checks that
// holding the race control without ever letting go crashes on level 1.
//
// Exit status: 0 when the bot won every race without a crash and the never-releasing player crashed;
// 1 otherwise; 2 for bad arguments or bad game data.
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
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

// Longer than the slowest race of the game, resumes included.
constexpr double kGiveUpSeconds = 300.0;
// How long after the player's win the opponent is waited for, to tell the lead.
constexpr double kOpponentWaitSeconds = 60.0;
constexpr int kMostResumes = 3;
// The never-releasing player presses during the countdown, once the animals stand on their paths.
constexpr double kPressAt = 2.0;

enum class Driver { autoplay, neverRelease };

struct RaceSetup {
  AnimalType family = AnimalType::forestAnimals;
  int animal = 1;
  int level = 1;
  std::uint32_t seed = 7;
};

struct RaceOutcome {
  enum class Result { won, opponentWon, crashed, undecided };
  Result result = Result::undecided;
  double raceSeconds = 0.0;
  std::vector<std::string> crashes;  // the obstacle nearest to each crash
  int opponentCrashes = 0;
  // The bars when the race was decided, 0 ... 1.
  float playerProgress = 0.0f;
  float opponentProgress = 0.0f;
  // After a win: how much later the opponent reached the finish (none if it did not within a minute).
  std::optional<double> lead;
};

struct Options {
  std::uint32_t seed = 7;
  std::vector<AnimalType> families{FamilyCodes::families.begin(), FamilyCodes::families.end()};
  int firstLevel = 1;
  int lastLevel = std::numeric_limits<int>::max();
};

// Every run-wide value a race reads or leaves behind, as a fresh launch has it.
void StartFresh(const RaceSetup& setup) {
  GameController::cameFromMenu = false;
  GameController::isResumeVideoClick = false;
  splineMove::playerWin = false;
  splineMove::aiWin = false;
  RaceFlags::isGameManager = false;
  Prefs::Install(std::make_unique<MemoryKeyValueStore>());
  SetStoredDefaults();
  Random::Seed(setup.seed);
  Selection::animalTypeIndex = FamilyCodes::ToAnimalTypeIndex(setup.family);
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
  if (!slider || slider->MaxValue() <= slider->MinValue()) return 0.0f;
  return (slider->Value() - slider->MinValue()) / (slider->MaxValue() - slider->MinValue());
}

// Runs on until the opponent's path has ended too; the moment it ended, or none by `until`.
std::optional<double> OpponentArrival(Engine& engine, double until) {
  while (engine.Time().Now() < until) {
    const AiController* opponent = AiController::instance.Get();
    const splineMove* follower = opponent ? opponent->splinemove.Get() : nullptr;
    if (!follower) return std::nullopt;
    if (follower->tween.IsComplete()) return engine.Time().Now();
    engine.RunFrame(kHeadlessFrameTicks);
  }
  return std::nullopt;
}

// Plays one race in a fresh engine until it is decided (or the player has crashed once too often).
RaceOutcome PlayRace(const std::shared_ptr<const GameContent>& content, const std::filesystem::path& assets,
                     const RaceSetup& setup, Driver driver) {
  StartFresh(setup);
  Engine engine;
  RegisterGameScenes(engine, content, assets);
  engine.OpenFirstScene("InGame");
  if (driver == Driver::autoplay) RaceAutopilot::Of(engine).SetOn(true);

  RaceOutcome outcome;
  bool countdownSeen = false;
  bool pressed = false;
  bool playerDown = false;
  bool opponentDown = false;
  double goAt = 0.0;
  while (engine.Time().Now() < kGiveUpSeconds) {
    engine.RunFrame(kHeadlessFrameTicks);
    GameController* race = GameController::instance.Get();
    if (!race) continue;
    const double now = engine.Time().Now();
    if (race->countDowninProgress) countdownSeen = true;
    if (countdownSeen && !race->countDowninProgress && goAt == 0.0) goAt = now;
    if (driver == Driver::neverRelease && !pressed && now >= kPressAt) {
      InputQueue::Of(engine).PushKey(InputKey::RaceControl, true);
      pressed = true;
    }
    if (const AiController* opponent = AiController::instance.Get()) {
      if (opponent->animalDead && !opponentDown) ++outcome.opponentCrashes;
      opponentDown = opponent->animalDead;
    }
    if (splineMove::playerWin || splineMove::aiWin) {
      outcome.result = splineMove::playerWin ? RaceOutcome::Result::won : RaceOutcome::Result::opponentWon;
      outcome.playerProgress = Progress(race->playerRaceTracker);
      outcome.opponentProgress = Progress(race->aiRaceTracker);
      break;
    }
    const AnimalController* animal = race->myAnimalController.Get();
    if (!animal || !race->currentAnimal) continue;
    if (animal->animalDead && !playerDown) outcome.crashes.push_back(NearestObstacle(race->currentAnimal->Position()));
    playerDown = animal->animalDead;
    if (!playerDown) continue;
    if (driver == Driver::neverRelease || static_cast<int>(outcome.crashes.size()) > kMostResumes) break;
    // As the resume button and its rewarded video do, once the crash page shows.
    if (race->resultPage && race->resultPage->ActiveInHierarchy()) {
      race->ResumeClickedWithVideo();
      race->ResumeButtonClicked();
    }
  }
  const double decidedAt = engine.Time().Now();
  outcome.raceSeconds = decidedAt - goAt;
  if (!outcome.crashes.empty()) outcome.result = RaceOutcome::Result::crashed;
  if (splineMove::playerWin)
    if (const std::optional<double> arrival = OpponentArrival(engine, decidedAt + kOpponentWaitSeconds))
      outcome.lead = *arrival - decidedAt;
  return outcome;
}

const char* ResultName(RaceOutcome::Result result) {
  switch (result) {
    case RaceOutcome::Result::won: return "won";
    case RaceOutcome::Result::opponentWon: return "opponent won";
    case RaceOutcome::Result::crashed: return "crashed";
    case RaceOutcome::Result::undecided: return "undecided";
  }
  return "?";
}

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined.empty() ? "-" : joined;
}

std::optional<AnimalType> FamilyNamed(const std::string& name) {
  for (const AnimalType family : FamilyCodes::families)
    if (AnimalCatalog::FamilyKey(family) == name) return family;
  return std::nullopt;
}

std::optional<int> Number(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9) return std::nullopt;
  return std::stoi(text);
}

// Options, or the message that refuses them.
std::variant<Options, std::string> ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option != "--seed" && option != "--family" && option != "--levels") return "unknown option '" + option + "'";
    if (i + 1 == args.size()) return option + " needs a value";
    const std::string& value = args[++i];
    if (option == "--seed") {
      const std::optional<int> seed = Number(value);
      if (!seed) return "--seed must be a whole number, got '" + value + "'";
      options.seed = static_cast<std::uint32_t>(*seed);
    } else if (option == "--family") {
      const std::optional<AnimalType> family = FamilyNamed(value);
      if (!family) return "--family must be forest, african or farming, got '" + value + "'";
      options.families = {*family};
    } else {
      const std::size_t dash = value.find('-');
      const std::optional<int> first = Number(value.substr(0, dash));
      const std::optional<int> last = dash == std::string::npos ? first : Number(value.substr(dash + 1));
      if (!first || !last || *first < 1 || *last < *first) return "--levels must be A-B with 1 <= A <= B, got '" + value + "'";
      options.firstLevel = *first;
      options.lastLevel = *last;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << "play-balance: " << *error << "\nusage: play-balance [--seed N] [--family forest|african|farming] "
                                               "[--levels A-B]\n";
    return 2;
  }
  const Options& options = std::get<Options>(parsed);
  spdlog::set_level(spdlog::level::err);

  const std::filesystem::path assets = GameContent::AssetsFolderBeside(argc > 0 ? argv[0] : "");
  GameContent::LoadResult loaded = GameContent::Load(assets);
  for (const std::string& error : loaded.errors) std::cerr << error << "\n";
  if (!loaded.content) {
    std::cerr << "play-balance: the game data in '" << assets.string() << "' failed its checks\n";
    return 2;
  }
  const auto content = std::make_shared<const GameContent>(std::move(*loaded.content));
  const int lastLevel = std::min(options.lastLevel, content->LevelCount());

  bool balanced = true;
  std::cout << fmt::format("{:<8} {:<12} {:>5}  {:<13} {:>6}  {:>9}  {:>6}  {:>4}  {}\n", "family", "animal", "level",
                           "result", "race s", "bars %", "lead s", "opp.", "crashes");
  for (const AnimalType family : options.families) {
    const auto& animals = content->Animals().Of(family).animals;
    std::vector<int> chosen{1};
    if (animals.size() > 1) chosen.push_back(static_cast<int>(animals.size()));
    for (const int animal : chosen) {
      for (int level = options.firstLevel; level <= lastLevel; ++level) {
        const RaceOutcome outcome = PlayRace(content, assets, {family, animal, level, options.seed}, Driver::autoplay);
        balanced = balanced && outcome.result == RaceOutcome::Result::won;
        std::cout << fmt::format("{:<8} {:<12} {:>5}  {:<13} {:>6.1f}  {:>4.0f}/{:<4.0f}  {:>6}  {:>4}  {} {}\n",
                                 AnimalCatalog::FamilyKey(family),
                                 fmt::format("{} {}", animal, animals.at(static_cast<std::size_t>(animal) - 1).name),
                                 level, ResultName(outcome.result), outcome.raceSeconds,
                                 100.0f * outcome.playerProgress, 100.0f * outcome.opponentProgress,
                                 outcome.lead ? fmt::format("{:.1f}", *outcome.lead) : "-", outcome.opponentCrashes,
                                 outcome.crashes.size(), Joined(outcome.crashes))
                  << std::flush;
      }
    }
  }

  const RaceOutcome held = PlayRace(content, assets, {AnimalType::forestAnimals, 1, 1, options.seed}, Driver::neverRelease);
  const bool heldCrashed = held.result == RaceOutcome::Result::crashed;
  std::cout << "never letting go on level 1: " << (heldCrashed ? "crashed at " + Joined(held.crashes) : ResultName(held.result))
            << "\n";
  std::cout << (balanced && heldCrashed ? "balanced" : "NOT balanced") << "\n";
  return balanced && heldCrashed ? 0 : 1;
}
