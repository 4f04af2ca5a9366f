#pragma once
// The play of one session (one launch of the game), drawn at random before it is played: how many
// races, how long each runs, where the player crashes and what the player does then, how a race that
// no crash ends comes out, and how long the player stays on each page. The session is then played
// through the page events the game reports, so the same plan always makes the same events.
#include <random>
#include <vector>

// The mix of play sessions are drawn from. Chances are from 0 to 1.
struct PlayMix {
  static constexpr int kRandomRaces = 0;
  // Races per session; kRandomRaces draws each session's count from minRaces to maxRaces.
  int racesPerSession = kRandomRaces;
  int minRaces = 3;
  int maxRaces = 12;
  // A race that no crash ends is won by the player, otherwise by the opponent.
  double winChance = 0.6;
  // Each stretch of running (the race, or what is left of it after a resume) ends in a crash.
  double crashChance = 0.35;
  // After a crash the player asks for the resume video.
  double resumeChance = 0.6;
  // A crash that is not resumed: the player gives up (the level-fail page) instead of letting the
  // pre-fail countdown run out (which reports no page).
  double giveUpChance = 0.7;
};

// One crash and the player's answer to it.
struct CrashPlan {
  // Seconds of running into the race when the player's animal crashes.
  double atRunSeconds = 0;
  bool asksResume = false;
  // From the crash view's opening to the player's tap (the resume button, or giving up).
  double reactionSeconds = 0;
  bool givesUp = false;
};

struct RacePlan {
  // Seconds of running from the race scene's start to the finish line, crashes aside.
  double runSeconds = 0;
  // In the order they happen; only those up to the first crash that is not resumed are played.
  std::vector<CrashPlan> crashes;
  bool won = false;
  // On the result page before the next tap (next or retry).
  double resultSeconds = 0;
  // On the menu pages when the race is reached through them: the main menu or family chooser, the
  // showroom, the level selection.
  double menuSeconds = 0;
  double showroomSeconds = 0;
  double levelSelectionSeconds = 0;
};

class SessionPlan {
public:
  static SessionPlan Draw(const PlayMix& mix, std::mt19937& random);

  // The level the session starts at (the player's progress from earlier sessions).
  int firstLevel = 1;
  std::vector<RacePlan> races;
};
