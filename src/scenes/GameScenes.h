#pragma once
// Registers the game's scenes with their build positions: "AdscriptScene" 0, "MenuScene" 1, "InGame" 2.
class Engine;

void RegisterGameScenes(Engine& engine);
