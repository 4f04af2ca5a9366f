#pragma once
// The keys the game listens to: back (Escape, the phone's back key) and the race control (Space, held
// to run).
enum class InputKey { Back, RaceControl };
