#pragma once
// The player's choice, carried from the menu pages into the race scene and its result page. Plain
// process-wide values, so they outlive the menu scene that wrote them.

class Selection {
public:
  // 1 forest, 2 african, 3 farming; 0 until the player first selects an animal.
  static int animalTypeIndex;
  // Showroom index (from 0) of the chosen animal; the race's animal number is this + 1.
  static int animalIndex;
  // Chosen level of the family, from 1.
  static int levelNumber;
};
