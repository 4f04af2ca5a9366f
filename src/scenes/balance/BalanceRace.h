#pragma once
// One race of the real race scene, headless, in a fresh engine with the run-wide state of a fresh
// launch, driven either by the timing bot or by a player who presses once and never lets go. The
// play-balance tool plays the levels with these.
#include "core/AnimalType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameContent;

struct BalanceRaceSetup {
  AnimalType family = AnimalType::forestAnimals;
  int animal = 1;
  int level = 1;
  std::uint32_t seed = 7;
};

// Who plays the player's animal.
struct BalanceDriver {
  // The timing bot, resumed at its save point after a crash as a rewarded video would, up to
  // `mostResumes` times, so every obstacle that beats it shows.
  static BalanceDriver Bot() { return {}; }
  // Presses the race control `seconds` after the countdown began and holds it for ever; the race
  // ends at its first crash.
  static BalanceDriver NeverRelease(double seconds) { return {seconds}; }

  std::optional<double> pressAt;
  int mostResumes = 3;
};

struct BalanceRaceOutcome {
  enum class Result { won, opponentWon, crashed, undecided };
  Result result = Result::undecided;
  // From the end of the countdown to the race's decision (or the player's last crash).
  double raceSeconds = 0.0;
  std::vector<std::string> crashes;  // the obstacle nearest to each crash of the player
  int opponentCrashes = 0;
  // The bars when the race was decided, 0 ... 1.
  float playerProgress = 0.0f;
  float opponentProgress = 0.0f;
  // After a win: how much later the opponent reached the finish (none if not within a minute).
  std::optional<double> lead;
};

BalanceRaceOutcome PlayBalanceRace(const std::shared_ptr<const GameContent>& content, const BalanceRaceSetup& setup,
                                   const BalanceDriver& driver);

const char* BalanceResultName(BalanceRaceOutcome::Result result);
