#pragma once
// Coins that come from anywhere but a race win or a showroom buy (the free gifts, a watched video)
// enter the balance here, so every coin display that exists shows the new balance at once.
class Store {
public:
  // Adds `coins` to "totalCoins" and refreshes the coin displays of the pages that exist now: the
  // main menu, the level selection, the settings page and the showrooms, whose buying balance
  // follows, so the player can spend the coins straight away.
  static void AddCoins(int coins);
};
