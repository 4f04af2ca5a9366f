#pragma once
// Script lines a player's way through the menus takes, shared by the program tests.

// From the main menu to the first forest level with the free animal, up to the race scene.
inline constexpr const char* kMainMenuToForestLevelOne =
    "click PlayButton\n"
    "wait 0.6\n"
    "click ForestButton\n"
    "wait 0.6\n"
    "click SelectButton\n"
    "wait 0.5\n"
    "click Level1Button\n"
    "wait 3.5\n"
    "expect /scene \"InGame\"\n";
