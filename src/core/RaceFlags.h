#pragma once
// Run-wide flags the race scene leaves behind for the menu scene. Not stored: they start fresh with
// every launch and survive scene loads.

class RaceFlags {
public:
  // Raised when a race scene starts and never cleared: once a race has been played, the main menu
  // knows the player is coming back from the game rather than launching it.
  static inline bool isGameManager = false;
};
