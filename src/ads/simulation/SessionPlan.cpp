/*
 * Draws a whole session from one random generator before any of it is played. The number of races
 * comes first, then the starting level, then each race with its crashes. The order of the draws is
 * part of the result: adding, removing or moving one changes what the same seed gives from there
 * on.
 */
#include "ads/simulation/SessionPlan.h"

#include <algorithm>

namespace {
// Ranges of the player's timing, in seconds of game time.
constexpr double kMinRun = 20.0, kMaxRun = 40.0;
// No crash in the first seconds after the countdown, nor in the last second before the finish.
constexpr double kFirstCrashAt = 2.0, kLastCrashBeforeFinish = 1.0;
// The upper limit stays below the 5 s pre-fail countdown of SessionRun, so the tap comes in time
// unless an ad still covers the screen.
constexpr double kMinReaction = 0.5, kMaxReaction = 2.0;
constexpr double kMinResult = 3.0, kMaxResult = 8.0;
constexpr double kMinMenu = 2.0, kMaxMenu = 6.0;
constexpr double kMinShowroom = 3.0, kMaxShowroom = 10.0;
constexpr double kMinLevelSelection = 1.0, kMaxLevelSelection = 4.0;
constexpr int kMaxCrashesPerRace = 4;
constexpr int kMaxFirstLevel = 10;

double Between(std::mt19937& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}

bool Chance(std::mt19937& random, double chance) {
  return std::uniform_real_distribution<double>(0.0, 1.0)(random) < chance;
}

RacePlan DrawRace(const PlayMix& mix, std::mt19937& random) {
  RacePlan race;
  race.runSeconds = Between(random, kMinRun, kMaxRun);
  // The limit is tested first, so a race that has its 4 crashes draws no further chance, and the
  // loop ends even with a crashChance of 1.
  while (static_cast<int>(race.crashes.size()) < kMaxCrashesPerRace && Chance(random, mix.crashChance)) {
    CrashPlan crash;
    // The range needs its low end below its high end: the shortest run, 20 s, still gives 2 to 19
    // s.
    crash.atRunSeconds = Between(random, kFirstCrashAt, race.runSeconds - kLastCrashBeforeFinish);
    crash.asksResume = Chance(random, mix.resumeChance);
    crash.reactionSeconds = Between(random, kMinReaction, kMaxReaction);
    // Drawn for a resumed crash too, because SessionRun::PlayRace falls back on it when the video
    // does not pay the resume.
    crash.givesUp = Chance(random, mix.giveUpChance);
    race.crashes.push_back(crash);
  }
  // The times are drawn independently, but PlayRace waits for the difference from one crash to the
  // next: 12 and 5 must become 5 and 12, for waits of 5 s and 7 s.
  std::sort(race.crashes.begin(), race.crashes.end(),
            [](const CrashPlan& a, const CrashPlan& b) { return a.atRunSeconds < b.atRunSeconds; });
  race.won = Chance(random, mix.winChance);
  race.resultSeconds = Between(random, kMinResult, kMaxResult);
  race.menuSeconds = Between(random, kMinMenu, kMaxMenu);
  race.showroomSeconds = Between(random, kMinShowroom, kMaxShowroom);
  race.levelSelectionSeconds = Between(random, kMinLevelSelection, kMaxLevelSelection);
  return race;
}
}  // namespace

SessionPlan SessionPlan::Draw(const PlayMix& mix, std::mt19937& random) {
  SessionPlan plan;
  const int races = mix.racesPerSession != PlayMix::kRandomRaces
                        ? mix.racesPerSession
                        : std::uniform_int_distribution<int>(mix.minRaces, mix.maxRaces)(random);
  plan.firstLevel = std::uniform_int_distribution<int>(1, kMaxFirstLevel)(random);
  for (int i = 0; i < races; ++i) plan.races.push_back(DrawRace(mix, random));
  return plan;
}
