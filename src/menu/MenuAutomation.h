#pragma once
// The menu scene's part of automation scripts: the dump section "menu", null outside the menu scene.
//
//   page         the open page: "menu", "forest", "african", "farming", "levelSelection", "settings"
//                or "none"; `chooser` whether the family chooser is open over the main menu
//   showroom     while a showroom is open: its `family`, `animalIndex`, the shown `animal`'s name,
//                the `button` shown for it ("select", "buy" or "none") and its `price`
//   levels       every level button in order: `level` (from 1) and whether it is `locked`
//   selection    the choice the race will take: `animalTypeIndex`, `animalIndex`, `levelNumber`
class Automation;
class Engine;

void AddMenuAutomation(Automation& automation, Engine& engine);
