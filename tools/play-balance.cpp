// play-balance [--seed N] [--family F] [--levels A-B] [--jobs N] [--bot-only]: plays every level of every family
// (or of the one given) headless through the real race scene, as `--race F:A:L` opens it.
//
// First the timing bot plays each level with the first and the last animal of each family. Per race
// it prints the result (won, opponent won, crashed), the race's length in game seconds from "GO", both
// progress bars when it was decided, after a win how many seconds later the opponent reached the
// finish (the bot's margin), the opponent's crashes, and the bot's crashes with the obstacle each
// happened at (each is resumed at its save point as a rewarded video would, up to three times, so
// every obstacle that beats the bot shows).
//
// Then a player who presses once and never lets go plays each level with the same animals, pressing
// at every 0.05 s from the start of the countdown to 10 s after "GO". Timing must be the skill: such
// a player must never win. The last table gives per level the bot's smallest margin and the share of
// those press times at which the never-releasing player got through without a crash. `--bot-only`
// leaves the never-releasing player out, for tuning the opponent.
//
// Exit status: 0 when the bot won every race without a crash and no never-releasing press won;
// 1 otherwise; 2 for bad arguments, bad game data or a worker that failed.
#include "core/FamilyCodes.h"
#include "scenes/balance/BalanceRace.h"
#include "scenes/content/AnimalCatalog.h"
#include "scenes/content/GameContent.h"

#include "ForkedJobs.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

// "3", "2", "1", "GO" and the half second after it, from the countdown's start.
constexpr double kCountdownSeconds = 4.5;
constexpr double kScanAfterGoSeconds = 10.0;
constexpr double kScanStepSeconds = 0.05;
constexpr int kScanSteps = static_cast<int>((kCountdownSeconds + kScanAfterGoSeconds) / kScanStepSeconds + 0.5);

struct Options {
  std::uint32_t seed = 7;
  std::vector<AnimalType> families{FamilyCodes::families.begin(), FamilyCodes::families.end()};
  int firstLevel = 1;
  int lastLevel = std::numeric_limits<int>::max();
  int jobs = 4;
  // Only the bot's races: the never-releasing player does not depend on the opponent, so tuning the
  // opponent needs no scan.
  bool botOnly = false;
};

struct Race {
  BalanceRaceSetup setup;
  std::string animalName;
};

std::string Joined(const std::vector<std::string>& names, const char* separator) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : separator) + name;
  return joined;
}

// One line of text, as a worker sends it back.
std::string Encoded(const BalanceRaceOutcome& outcome) {
  return fmt::format("{}|{:.3f}|{:.4f}|{:.4f}|{:.3f}|{}|{}", static_cast<int>(outcome.result), outcome.raceSeconds,
                     outcome.playerProgress, outcome.opponentProgress, outcome.lead.value_or(-1.0),
                     outcome.opponentCrashes, Joined(outcome.crashes, ","));
}

BalanceRaceOutcome Decoded(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  for (std::string field; std::getline(stream, field, '|');) fields.push_back(field);
  fields.resize(7);
  BalanceRaceOutcome outcome;
  outcome.result = static_cast<BalanceRaceOutcome::Result>(std::stoi(fields[0]));
  outcome.raceSeconds = std::stod(fields[1]);
  outcome.playerProgress = std::stof(fields[2]);
  outcome.opponentProgress = std::stof(fields[3]);
  if (const double lead = std::stod(fields[4]); lead >= 0.0) outcome.lead = lead;
  outcome.opponentCrashes = std::stoi(fields[5]);
  std::stringstream crashes(fields[6]);
  for (std::string crash; std::getline(crashes, crash, ',');) outcome.crashes.push_back(crash);
  return outcome;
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
    if (option == "--bot-only") {
      options.botOnly = true;
      continue;
    }
    if (option != "--seed" && option != "--family" && option != "--levels" && option != "--jobs")
      return "unknown option '" + option + "'";
    if (i + 1 == args.size()) return option + " needs a value";
    const std::string& value = args[++i];
    if (option == "--seed") {
      const std::optional<int> seed = Number(value);
      if (!seed) return "--seed must be a whole number, got '" + value + "'";
      options.seed = static_cast<std::uint32_t>(*seed);
    } else if (option == "--jobs") {
      const std::optional<int> jobs = Number(value);
      if (!jobs || *jobs < 1 || *jobs > 64) return "--jobs must be a whole number from 1 to 64, got '" + value + "'";
      options.jobs = *jobs;
    } else if (option == "--family") {
      const std::optional<AnimalType> family = FamilyNamed(value);
      if (!family) return "--family must be forest, african or farming, got '" + value + "'";
      options.families = {*family};
    } else {
      const std::size_t dash = value.find('-');
      const std::optional<int> first = Number(value.substr(0, dash));
      const std::optional<int> last = dash == std::string::npos ? first : Number(value.substr(dash + 1));
      if (!first || !last || *first < 1 || *last < *first)
        return "--levels must be A-B with 1 <= A <= B, got '" + value + "'";
      options.firstLevel = *first;
      options.lastLevel = *last;
    }
  }
  return options;
}

// Every race the bot plays: each level with the first and the last animal of each family.
std::vector<Race> BotRaces(const GameContent& content, const Options& options, int lastLevel) {
  std::vector<Race> races;
  for (const AnimalType family : options.families) {
    const auto& animals = content.Animals().Of(family).animals;
    std::vector<int> chosen{1};
    if (animals.size() > 1) chosen.push_back(static_cast<int>(animals.size()));
    for (const int animal : chosen)
      for (int level = options.firstLevel; level <= lastLevel; ++level)
        races.push_back({{family, animal, level, options.seed},
                         fmt::format("{} {}", animal, animals.at(static_cast<std::size_t>(animal) - 1).name)});
  }
  return races;
}

double PressTime(int step) { return step * kScanStepSeconds; }

// What the never-releasing player did on one level of one family, over every animal and press time.
struct Scan {
  int presses = 0;
  int survived = 0;  // decided without a crash
  // Per animal, the runs of consecutive press steps that won, as first and last step.
  std::map<std::string, std::vector<std::pair<int, int>>> wins;

  void AddWin(const std::string& animal, int step) {
    auto& runs = wins[animal];
    if (!runs.empty() && runs.back().second + 1 == step)
      runs.back().second = step;
    else
      runs.push_back({step, step});
  }

  // "1 DEER at 4.90-5.55, 6.80 s; 6 MOOSE at ..."
  std::string Wins() const {
    std::vector<std::string> animals;
    for (const auto& [animal, runs] : wins) {
      std::vector<std::string> times;
      for (const auto& [first, last] : runs)
        times.push_back(first == last ? fmt::format("{:.2f}", PressTime(first))
                                      : fmt::format("{:.2f}-{:.2f}", PressTime(first), PressTime(last)));
      animals.push_back(animal + " at " + Joined(times, ", ") + " s");
    }
    return animals.empty() ? "-" : Joined(animals, "; ");
  }
};

}  // namespace

int main(int argc, char** argv) {
  auto parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << "play-balance: " << *error
              << "\nusage: play-balance [--seed N] [--family forest|african|farming] [--levels A-B] [--jobs N]"
                 " [--bot-only]\n";
    return 2;
  }
  const Options& options = std::get<Options>(parsed);
  spdlog::set_level(spdlog::level::err);

  const AssetFiles assets(AssetFiles::PackagedRoot(argc > 0 ? argv[0] : ""));
  GameContent::LoadResult loaded = GameContent::Load(assets);
  for (const std::string& error : loaded.errors) std::cerr << error << "\n";
  if (!loaded.content) {
    std::cerr << "play-balance: the game data in '" << assets.Root().string() << "' failed its checks\n";
    return 2;
  }
  const auto content = std::make_shared<const GameContent>(std::move(*loaded.content));
  const int lastLevel = std::min(options.lastLevel, content->LevelCount());
  const std::vector<Race> races = BotRaces(*content, options, lastLevel);

  const auto botAnswers = RunForkedJobs(static_cast<int>(races.size()), options.jobs, [&](int i) {
    return Encoded(PlayBalanceRace(content, races[static_cast<std::size_t>(i)].setup, BalanceDriver::Bot()));
  });
  const int scanned = options.botOnly ? 0 : static_cast<int>(races.size()) * (kScanSteps + 1);
  const auto scanAnswers = RunForkedJobs(scanned, options.jobs, [&](int i) {
    const Race& race = races[static_cast<std::size_t>(i / (kScanSteps + 1))];
    const double pressAt = PressTime(i % (kScanSteps + 1));
    return Encoded(PlayBalanceRace(content, race.setup, BalanceDriver::NeverRelease(pressAt)));
  });
  if (!botAnswers || !scanAnswers) {
    std::cerr << "play-balance: a worker process failed\n";
    return 2;
  }

  bool balanced = true;
  using LevelKey = std::pair<AnimalType, int>;
  std::map<LevelKey, std::optional<double>> margins;
  std::map<LevelKey, bool> botLost;
  std::cout << fmt::format("{:<8} {:<12} {:>5}  {:<13} {:>6}  {:>9}  {:>6}  {:>4}  {}\n", "family", "animal", "level",
                           "result", "race s", "bars %", "lead s", "opp.", "crashes");
  for (std::size_t r = 0; r < races.size(); ++r) {
    const Race& race = races[r];
    const BalanceRaceOutcome outcome = Decoded((*botAnswers)[r]);
    const bool won = outcome.result == BalanceRaceOutcome::Result::won;
    balanced = balanced && won;
    const LevelKey key{race.setup.family, race.setup.level};
    botLost[key] = botLost[key] || !won;
    if (won && outcome.lead) {
      auto [entry, added] = margins.emplace(key, outcome.lead);
      if (!added && entry->second) entry->second = std::min(*entry->second, *outcome.lead);
    }
    std::cout << fmt::format("{:<8} {:<12} {:>5}  {:<13} {:>6.1f}  {:>4.0f}/{:<4.0f}  {:>6}  {:>4}  {} {}\n",
                             AnimalCatalog::FamilyKey(race.setup.family), race.animalName, race.setup.level,
                             BalanceResultName(outcome.result), outcome.raceSeconds, 100.0f * outcome.playerProgress,
                             100.0f * outcome.opponentProgress,
                             outcome.lead ? fmt::format("{:.1f}", *outcome.lead) : "-", outcome.opponentCrashes,
                             outcome.crashes.size(), outcome.crashes.empty() ? "-" : Joined(outcome.crashes, ", "));
  }

  std::map<LevelKey, Scan> scans;
  for (std::size_t i = 0; i < scanAnswers->size(); ++i) {
    const Race& race = races[i / (kScanSteps + 1)];
    const int step = static_cast<int>(i % (kScanSteps + 1));
    const BalanceRaceOutcome outcome = Decoded((*scanAnswers)[i]);
    Scan& scan = scans[{race.setup.family, race.setup.level}];
    ++scan.presses;
    if (outcome.crashes.empty()) ++scan.survived;
    if (outcome.result == BalanceRaceOutcome::Result::won) scan.AddWin(race.animalName, step);
  }

  std::cout << fmt::format(
      "\nper level: the bot's smallest margin over the opponent; never letting go, pressing every "
      "{:.2f} s from the countdown's start to {:.0f} s after GO\n",
      kScanStepSeconds, kScanAfterGoSeconds);
  std::cout << fmt::format("{:<8} {:>5}  {:>12}  {:>10}  {}\n", "family", "level", "bot margin s", "survived %",
                           "never-release wins (pressed at, from the countdown's start)");
  bool heldCrashed = true;
  for (const auto& [key, lost] : botLost) {
    const auto margin = margins[key];
    const auto scan = scans.find(key);
    heldCrashed = heldCrashed && (scan == scans.end() || scan->second.wins.empty());
    std::cout << fmt::format(
        "{:<8} {:>5}  {:>12}  {:>10}  {}\n", AnimalCatalog::FamilyKey(key.first), key.second,
        lost     ? "lost"
        : margin ? fmt::format("{:.1f}", *margin)
                 : "-",
        scan == scans.end() ? "-"
                            : fmt::format("{:.1f}", 100.0 * scan->second.survived / std::max(1, scan->second.presses)),
        scan == scans.end() ? "-" : scan->second.Wins());
  }
  std::cout << (balanced && heldCrashed ? "balanced" : "NOT balanced") << "\n";
  return balanced && heldCrashed ? 0 : 1;
}
