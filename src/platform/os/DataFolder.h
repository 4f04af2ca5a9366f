#pragma once
// The folder the game keeps its stored keys, log, analytics events and pending reminders in.
#include <string>

// The requested folder, created with its parents when missing, or, when none is requested, the platform's
// per-user preference folder for this game. Empty, with the reason logged, when no folder can be had.
std::string ResolveDataFolder(const std::string& requested);
