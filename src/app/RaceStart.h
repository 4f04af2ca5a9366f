#pragma once
// A race started straight from the command line (--race), without the menus: the choice is checked
// against the game data, then left where the race scene reads it, as the menus would have left it.
#include "app/CommandLine.h"

#include <optional>
#include <string>

class GameContent;

// Why the race cannot start with this choice (naming what the game has instead), or nothing.
// Without content (bad data) no race can start.
std::optional<std::string> RefuseRaceChoice(const RaceChoice& choice, const GameContent* content);

// The player's choice for the race scene, and the first-run progress keys the menu would have written.
void HandOverRaceChoice(const RaceChoice& choice);

// The headless demo of a race without a script: the timing bot plays it to its result, then the
// state is dumped and the program ends.
inline constexpr const char* kRaceDemoScript = "autoplay on\nawait result\ndump\nquit\n";
